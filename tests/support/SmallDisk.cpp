#include "tests/support/SmallDisk.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fakes {
namespace {

namespace fs = std::filesystem;

/// Room for the tests' folders, and far more files than they make; a few pages for their content.
constexpr const char* smallDiskOptions = "size=1m,nr_inodes=64,mode=0755";
/// Far more files than it has room for.
constexpr int maxFillers = 4096;

fs::path fillerOn(const fs::path& disk, int number) {
    return disk / ("filler-" + std::to_string(number));
}

}  // namespace

SmallDisk::SmallDisk() {
    isMounted = geteuid() == 0 && ::mount("velkandrum-tests", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                          smallDiskOptions) == 0;
    if (!isMounted) return;
    // A test that crashes, or is killed, runs no destructor: the keeper detaches the file system then. It holds
    // nothing open on it, nor anything else of the program's, and reads its pipe until every writer is gone.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    const char* const mountPoint = folder.path().c_str();
    keeper = fork();
    if (keeper == 0) {
        for (int open = 3; open < 4096; ++open) {
            if (open != ends[0]) close(open);
        }
        char ignored = 0;
        while (::read(ends[0], &ignored, 1) != 0) {
        }
        ::umount2(mountPoint, MNT_DETACH);
        _exit(0);
    }
    close(ends[0]);
    keeperPipe = ends[1];
}

SmallDisk::~SmallDisk() {
    standIn.reset();
    // A file still open on it keeps it busy: it is then detached, and goes once that file is closed.
    if (isMounted && ::umount(folder.path().c_str()) != 0) ::umount2(folder.path().c_str(), MNT_DETACH);
    if (keeperPipe >= 0) close(keeperPipe);
    if (keeper > 0) waitpid(keeper, nullptr, 0);
}

void SmallDisk::leaveRoomFor(int entries) {
    makeRoom();
    if (!isMounted) {
        standIn.emplace(path());
        standIn->limitNewEntries(entries);
        return;
    }
    // Filled up, then given back as many as were asked for.
    while (true) {
        if (fillers == maxFillers) throw std::runtime_error("The small disk does not fill up");
        const int made = ::open(fillerOn(path(), fillers).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0) {
            if (errno != ENOSPC) throw std::runtime_error("Cannot fill the small disk: " + std::to_string(errno));
            break;
        }
        close(made);
        ++fillers;
    }
    for (; entries > 0 && fillers > 0; --entries) fs::remove(fillerOn(path(), --fillers));
    if (entries > 0) throw std::runtime_error("The small disk has no room for so many entries");
}

void SmallDisk::makeRoom() {
    standIn.reset();
    for (; fillers > 0; --fillers) fs::remove(fillerOn(path(), fillers - 1));
}

}  // namespace fakes
