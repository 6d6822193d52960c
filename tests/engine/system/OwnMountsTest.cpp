#include <array>
#include <csignal>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Fakes.h"
#include "tests/support/SmallDisk.h"

namespace {

/// Each line of the mounts that this process sees.
std::set<std::string> mountsSeen() {
    std::ifstream mounts("/proc/self/mountinfo");
    std::set<std::string> lines;
    for (std::string line; std::getline(mounts, line);) lines.insert(line);
    return lines;
}

/// What is written to the pipe until its last writer has closed it. Closes it.
std::string readToTheEnd(int pipe) {
    std::string said;
    std::array<char, 256> part{};
    for (ssize_t size = 0; (size = ::read(pipe, part.data(), part.size())) > 0;) said.append(part.data(), size);
    close(pipe);
    return said;
}

/// Gives the status that the child ended with.
int endOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

// The mounts that a test program leaves may be shared, so that a mount on either side would reach the other: the
// program's own stay apart all the same. Shown on mounts that a child of the test program makes shared for itself, and
// leaves as a test program does.
TEST(OwnMounts, NothingThatATestProgramMountsReachesTheMountsItLeftThoughTheyAreShared) {
    if (!fakes::hasOwnMounts()) GTEST_SKIP() << "Only root may have mounts of its own";
    std::array<int, 2> said{};
    ASSERT_EQ(pipe2(said.data(), O_CLOEXEC), 0);
    const pid_t child = fakes::forkChild();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Never the shared ones of the test program itself: they are made shared in mounts of the child's own.
        if (unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_SHARED, nullptr) != 0) _exit(3);
        const int shared = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        const std::set<std::string> before = mountsSeen();
        if (shared < 0 || !fakes::enterOwnMounts()) _exit(4);
        // As a test mounts one. The child ends without its destructor: the system takes it away.
        const fakes::SmallDisk disk;
        if (setns(shared, CLONE_NEWNS) != 0) _exit(5);
        std::string reached;
        for (const std::string& line : mountsSeen()) {
            if (!before.contains(line)) reached += line + '\n';
        }
        _exit(::write(said[1], reached.data(), reached.size()) == std::ssize(reached) ? 0 : 6);
    }
    close(said[1]);
    const std::string reached = readToTheEnd(said[0]);
    const int status = endOf(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    EXPECT_EQ(reached, "") << "these mounts reached the shared ones";
}

// A small disk that never runs out of room, as when another is mounted over it: the fill gives up, and says why.
TEST(SmallDisk, AFillThatNeverRunsOutOfRoomGivesUpAndSaysSo) {
    fakes::SmallDisk disk;
    if (!disk.isOwnFileSystem()) GTEST_SKIP() << "Only root may mount a small disk";
    ASSERT_EQ(::mount("velkandrum-tests", disk.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "nr_inodes=0"), 0);
    std::array<int, 2> said{};
    ASSERT_EQ(pipe2(said.data(), O_CLOEXEC), 0);
    constexpr unsigned seconds = 5;
    const pid_t filler = fakes::forkChild();
    ASSERT_GE(filler, 0);
    if (filler == 0) {
        alarm(seconds);
        std::string what;
        try {
            disk.leaveRoomFor(1);
        } catch (const std::runtime_error& error) {
            what = error.what();
        }
        _exit(::write(said[1], what.data(), what.size()) == std::ssize(what) ? 0 : 6);
    }
    close(said[1]);
    const std::string told = readToTheEnd(said[0]);
    const int status = endOf(filler);
    ::umount(disk.path().c_str());
    const bool isCutShort = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    ASSERT_FALSE(isCutShort) << "the fill went on for " << seconds << " s";
    EXPECT_EQ(told, "The small disk does not fill up");
}
