#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Fakes.h"
#include "tests/support/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* holder = "KilledTestProgram.DISABLED_HoldsWhatATestMakesUntilKilled";

bool isMounted(const fs::path& path) {
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        if (line.find(' ' + path.string() + ' ') != std::string::npos) return true;
    }
    return false;
}

/// Waits a while for a child of this process to end; gives its status, or nothing when it has not ended.
std::optional<int> endOf(pid_t child) {
    for (int tries = 0; tries < 500; ++tries) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

}  // namespace

// Run by the test below, in a program of its own: it tells what it holds, and waits to be killed.
TEST(KilledTestProgram, DISABLED_HoldsWhatATestMakesUntilKilled) {
    const fakes::SmallDisk disk;
    const fakes::TemporaryFolder folder;
    const pid_t child = fakes::forkChild();
    ASSERT_GE(child, 0);
    // The child tells, once it is sure to die with the program.
    if (child == 0) {
        std::cout << "holds " << getpid() << ' ' << disk.path().string() << ' ' << folder.path().string() << std::endl;
        while (true) pause();
    }
    while (true) pause();
}

// A test program killed in the middle of a test, so that none of its destructors runs, leaves nothing mounted, no
// folder, and no process of its own.
TEST(KilledTestProgram, LeavesNothingMountedNorAnyFolderNorAChild) {
    // The children that the killed program leaves come to this one, which can tell how they ended.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    const pid_t program = fakes::forkChild();
    ASSERT_GE(program, 0);
    if (program == 0) {
        dup2(out[1], STDOUT_FILENO);
        const std::string filter = std::string("--gtest_filter=") + holder;
        execl("/proc/self/exe", "engine_tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr);
        _exit(127);
    }
    close(out[1]);
    FILE* const said = fdopen(out[0], "r");
    std::string output;
    std::string held;
    char* line = nullptr;
    std::size_t size = 0;
    while (held.empty() && getline(&line, &size, said) > 0) {
        output += line;
        if (std::string_view(line).starts_with("holds ")) held = line + 6;
    }
    free(line);
    fclose(said);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    pid_t child = -1;
    fs::path disk;
    fs::path folder;
    std::istringstream(held) >> child >> disk >> folder;
    const std::optional<int> childEnd = child > 0 ? endOf(child) : std::nullopt;
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    const bool isAnyFolderLeft = fs::exists(disk) || fs::exists(folder);
    if (!fakes::hasOwnMounts()) {
        // Without mounts of its own, what a killed program leaves in its folders stays.
        std::error_code ignored;
        for (const fs::path& left : {disk, folder}) fs::remove_all(left, ignored);
    }
    ASSERT_GT(child, 0) << output;
    ASSERT_TRUE(childEnd) << "the child outlived the program";
    EXPECT_TRUE(WIFSIGNALED(*childEnd) && WTERMSIG(*childEnd) == SIGKILL) << *childEnd;
    EXPECT_FALSE(isMounted(disk));
    if (!fakes::hasOwnMounts()) {
        ASSERT_NE(geteuid(), 0U) << "root has no mounts of its own";
        GTEST_SKIP() << "Only root may have mounts of its own";
    }
    EXPECT_FALSE(isAnyFolderLeft) << disk << ' ' << folder;
}
