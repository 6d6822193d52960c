#include <csignal>

#include <sys/resource.h>

#include "engine/system/WritableFolder.h"
#include "tests/support/Fakes.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Lets no file grow beyond `bytes`; a write that tries raises SIGXFSZ and fails. Gives the previous limit.
rlim_t limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

struct WritableFolderTest : testing::Test {
    static constexpr const char* save = "\\save.xml";

    fakes::LogCapture log;
    fakes::TemporaryFolder disk;
    WritableFolder folder{disk.path()};
};

TEST_F(WritableFolderTest, ReplacesAFileAndLeavesNothingElseBehind) {
    EXPECT_EQ(folder.read(save), std::nullopt);
    EXPECT_TRUE(folder.replace(save, "the longer, first text"));
    EXPECT_TRUE(folder.replace(save, "second"));

    EXPECT_EQ(folder.read(save), "second");
    EXPECT_THAT(disk.fileNames(), ElementsAre(save));
    EXPECT_GT(folder.timeSpentFlushing().count(), 0);
}

TEST_F(WritableFolderTest, AFullDiskLeavesThePreviousFileWhole) {
    folder.replace(save, "old");
    log.expectError(save);

    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = limitFileSize(4);
    const bool isReplaced = folder.replace(save, "more than fits");
    limitFileSize(limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isReplaced);
    EXPECT_EQ(folder.read(save), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(save));
}

TEST_F(WritableFolderTest, AKillInMidWriteLeavesThePreviousFileAndTheNextStartTidiesUp) {
    folder.replace(save, "old");
    const auto dieWhileWriting = [&] {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(4);
        folder.replace(save, "more than fits");
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(disk.fileNames().size(), 2U);

    EXPECT_EQ(WritableFolder(disk.path()).read(save), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(save));
}

TEST_F(WritableFolderTest, SettingAsideNeverOverwrites) {
    folder.replace(save, "first");
    const std::string first = folder.setAside(save);
    folder.replace(save, "second");
    const std::string second = folder.setAside(save);

    EXPECT_EQ(folder.read(first), "first");
    EXPECT_EQ(folder.read(second), "second");
    EXPECT_EQ(folder.read(save), std::nullopt);
}

TEST_F(WritableFolderTest, WhatCannotBeReadOrWrittenIsAnErrorAndNotAMissingFile) {
    disk.write("folder.xml/file", "");
    std::filesystem::create_symlink("unmounted/save.xml", disk.path() / "link.xml");

    EXPECT_THAT([&] { folder.read("folder.xml"); }, throwsErrorNaming("folder.xml"));
    EXPECT_THAT([&] { folder.read("link.xml"); }, throwsErrorNaming("link.xml"));
    EXPECT_THAT([&] { WritableFolder(disk.path() / "folder.xml/file/saves"); }, throwsErrorNaming("file/saves"));
}

}  // namespace
}  // namespace engine
