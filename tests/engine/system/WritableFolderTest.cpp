#include <csignal>

#include <sys/stat.h>

#include "engine/system/File.h"
#include "engine/system/WritableFolder.h"
#include "tests/support/Fakes.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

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

    const auto replaceOnAFullDisk = [&] {
        const fakes::FullDisk fullDisk(4);
        return folder.replace(save, "more than fits");
    };
    EXPECT_FALSE(replaceOnAFullDisk());
    EXPECT_EQ(folder.read(save), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(save));
}

TEST_F(WritableFolderTest, AKillInMidWriteLeavesThePreviousFileAndTheNextStartTidiesUp) {
    folder.replace(save, "old");
    const auto dieWhileWriting = [&] {
        const fakes::FullDisk fullDisk(4, [](int) { std::raise(SIGKILL); });
        folder.replace(save, "more than fits");
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(disk.fileNames().size(), 2U);

    EXPECT_EQ(WritableFolder(disk.path()).read(save), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(save));
}

TEST_F(WritableFolderTest, SettingAsideNeverOverwritesAndLeavesTheFileUntilItIsReplaced) {
    folder.replace(save, "first");
    const std::string first = folder.setAside(save);
    EXPECT_EQ(folder.read(save), "first");
    folder.replace(save, "second");
    const std::string second = folder.setAside(save);

    EXPECT_EQ(folder.read(first), "first");
    EXPECT_EQ(folder.read(second), "second");
    EXPECT_EQ(folder.read(save), "second");
}

TEST_F(WritableFolderTest, WhatCannotBeReadOrWrittenIsAnErrorAndNotAMissingFile) {
    disk.write("folder.xml/file", "");
    std::filesystem::create_symlink("unmounted/save.xml", disk.path() / "link.xml");

    EXPECT_THAT([&] { folder.read("folder.xml"); }, throwsErrorNaming("folder.xml"));
    EXPECT_THAT([&] { folder.read("link.xml"); }, throwsErrorNaming("link.xml"));
    EXPECT_THAT([&] { WritableFolder(disk.path() / "folder.xml/file/saves"); }, throwsErrorNaming("file/saves"));
}

TEST_F(WritableFolderTest, OnlyRegularFilesOfASaneSizeAreRead) {
    ASSERT_EQ(mkfifo(folder.pathOf("pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/urandom", folder.pathOf("noise.xml"));
    const std::vector<std::pair<const char*, const char*>> cases{
        {"pipe.xml", "it is not a regular file"},
        {"noise.xml", "it is not a regular file"},
        {"huge.xml", "it is larger than 256 MB"},
    };
    disk.write("huge.xml", "");
    std::filesystem::resize_file(disk.path() / "huge.xml", File::maxReadBytes + 1);
    for (const auto& [name, reason] : cases) {
        EXPECT_THAT([&] { folder.read(name); }, testing::ThrowsMessage<UnusableFile>(testing::AllOf(
                                                    testing::HasSubstr(name), testing::HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace engine
