#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    static constexpr const char* other = "\\other.xml";
    static constexpr const char* lock = fakes::folderLock;

    fakes::LogCapture log;
    fakes::TemporaryFolder disk;
    WritableFolder folder{disk.path()};
};

TEST_F(WritableFolderTest, ReplacesAFileAndLeavesNothingElseBehind) {
    EXPECT_EQ(folder.read(save), std::nullopt);
    EXPECT_TRUE(folder.replace(save, "the longer, first text"));
    EXPECT_TRUE(folder.replace(save, "second"));

    EXPECT_EQ(folder.read(save), "second");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lock, save));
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
    EXPECT_EQ(disk.read(save), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lock, save));
}

TEST_F(WritableFolderTest, AKillInMidWriteLeavesThePreviousFileAndTheNextStartTidiesUp) {
    const std::filesystem::path saves = disk.path() / "saves";
    const auto dieWhileWriting = [&] {
        WritableFolder dying(saves);
        dying.replace(save, "old");
        const fakes::FullDisk fullDisk(4, [](int) { std::raise(SIGKILL); });
        dying.replace(save, "more than fits");
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 3);

    EXPECT_EQ(WritableFolder(saves).read(save), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 2);
}

TEST_F(WritableFolderTest, AChangeIsReadAsGatheredAndReachesTheDiskWhenItsLastScopeEnds) {
    folder.replace(save, "old");
    {
        const WritableFolder::Change outer(folder);
        {
            const WritableFolder::Change inner(folder);
            EXPECT_TRUE(folder.replace(save, "new"));
            folder.replace(other, "new too");
        }
        EXPECT_EQ(folder.read(save), "new");
        EXPECT_EQ(disk.read(save), "old");
        EXPECT_THAT(disk.fileNames(), ElementsAre(lock, save));
    }
    EXPECT_EQ(disk.read(save), "new");
    EXPECT_EQ(disk.read(other), "new too");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lock, other, save));
}

TEST_F(WritableFolderTest, AFullDiskInAChangeLeavesEveryFileOldUntilTheNextCommit) {
    folder.replace(save, "old");
    folder.replace(other, "old");
    std::vector<bool> commits;
    folder.setCommitListener([&](bool hasWorked) { commits.push_back(hasWorked); });
    log.expectError("Cannot write");

    for (const rlim_t room : {0, 8, 20}) {
        const fakes::FullDisk fullDisk(room);
        const WritableFolder::Change change(folder);
        folder.replace(other, "more than eight bytes");
        folder.replace(save, "more than twenty bytes, too");
    }
    EXPECT_THAT(commits, ElementsAre(false, false, false));
    EXPECT_EQ(disk.read(save), "old");
    EXPECT_EQ(disk.read(other), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lock, other, save));
    EXPECT_EQ(folder.read(save), "more than twenty bytes, too");

    EXPECT_TRUE(folder.commit());
    EXPECT_THAT(commits, ElementsAre(false, false, false, true));
    EXPECT_EQ(disk.read(save), "more than twenty bytes, too");
    EXPECT_EQ(disk.read(other), "more than eight bytes");
}

TEST_F(WritableFolderTest, AKillAtAnyInstantLeavesAChangeAllOldOrAllNewAfterTheNextStart) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::vector<std::string> names{"\\a.xml", "\\b.xml", "\\c.xml", "\\d.xml"};
    const auto commitVersion = [&](WritableFolder& writer, char version) {
        const WritableFolder::Change change(writer);
        for (const std::string& name : names) writer.replace(name, std::string(200 + version, version));
    };
    std::minstd_rand dice(7);
    std::map<char, int> outcomes;
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WritableFolder child(saves);
            for (char version = 'a';; version = version == 'y' ? 'a' : static_cast<char>(version + 1))
                commitVersion(child, version);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(dice)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        WritableFolder started(saves);
        const std::optional<std::string> first = started.read(names.front());
        for (const std::string& name : names) EXPECT_EQ(started.read(name), first) << name;
        if (first) ++outcomes[first->front()];
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), first ? 5 : 1);
    }
    EXPECT_GT(outcomes.size(), 1U);
}

TEST_F(WritableFolderTest, ASecondProgramIsTurnedAwayUntilTheFirstEndsHoweverItEnds) {
    EXPECT_THAT([&] { WritableFolder{disk.path()}; }, throwsErrorNaming("Another copy of the game"));

    const std::filesystem::path saves = disk.path() / "saves";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const WritableFolder held(saves);
        ::write(ready[1], "!", 1);
        while (true) pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THAT([&] { WritableFolder{saves}; }, throwsErrorNaming(saves.string()));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(WritableFolder{saves});
    close(ready[0]);
    close(ready[1]);
}

TEST_F(WritableFolderTest, AStartCarriesThroughOnlyAJournalThatNamesItsOwnFiles) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::filesystem::create_directory(saves);
    const auto startWithJournal = [&](std::string_view temporary, std::string_view name) {
        disk.write("saves/.unfinished-write-1", "new");
        disk.write("saves/.change", fmt::format("{}\n{}\nend\n", temporary, name));
        return WritableFolder(saves).read(std::string(name));
    };

    EXPECT_EQ(startWithJournal(".unfinished-write-1", save), "new");
    disk.write("outside.xml", "kept");
    EXPECT_NO_THROW(startWithJournal(".unfinished-write-1", "../outside.xml"));
    EXPECT_EQ(disk.read("outside.xml"), "kept");
    EXPECT_EQ(startWithJournal("../outside.xml", other), std::nullopt);
    EXPECT_EQ(disk.read("outside.xml"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 2);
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
