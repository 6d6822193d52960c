#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <latch>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/File.h"
#include "engine/system/WritableFolder.h"
#include "tests/support/Fakes.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemFaults.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// What a run writes in the `.in-use` that it holds.
auto IsMark() {
    return testing::MatchesRegex("[0-9a-f]{32}\n");
}

/// The tests' own files begin with a backslash, as the game's do.
bool isOwn(std::string_view name) {
    return name.starts_with('\\');
}

struct WritableFolderTest : testing::Test {
    static constexpr const char* save = "\\save.xml";
    static constexpr const char* other = "\\other.xml";
    static constexpr const char* lockFile = fakes::folderLock;

    fakes::LogCapture log;
    fakes::TemporaryFolder disk;
    WritableFolder folder{disk.path(), isOwn};
};

TEST_F(WritableFolderTest, ReplacesAFileAndLeavesNothingElseBehind) {
    EXPECT_EQ(folder.read(save), std::nullopt);
    EXPECT_TRUE(folder.replace(save, "the longer, first text"));
    EXPECT_TRUE(folder.replace(save, "second"));

    EXPECT_EQ(folder.read(save), "second");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, save));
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
    EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, save));
}

TEST_F(WritableFolderTest, AKillInMidWriteLeavesThePreviousFileAndTheNextStartTidiesUp) {
    const std::filesystem::path saves = disk.path() / "saves";
    const auto dieWhileWriting = [&] {
        WritableFolder dying(saves, isOwn);
        dying.replace(save, "old");
        const fakes::FullDisk fullDisk(4, [] { std::raise(SIGKILL); });
        dying.replace(save, "more than fits");
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 3);  // with the lock

    EXPECT_EQ(WritableFolder(saves, isOwn).read(save), "old");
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
        EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, save));
    }
    EXPECT_EQ(disk.read(save), "new");
    EXPECT_EQ(disk.read(other), "new too");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, other, save));
}

TEST_F(WritableFolderTest, AFullDiskInAChangeLeavesEveryFileOldUntilTheNextCommit) {
    folder.replace(save, "old");
    folder.replace(other, "old");
    using enum WritableFolder::Outcome;
    std::vector<WritableFolder::Outcome> commits;
    folder.setCommitListener([&](WritableFolder::Outcome outcome) { commits.push_back(outcome); });
    log.expectError("Cannot write");

    for (const off_t room : {0, 8, 20}) {
        const fakes::FullDisk fullDisk(room);
        const WritableFolder::Change change(folder);
        folder.replace(other, "more than eight bytes");
        folder.replace(save, "more than twenty bytes, too");
    }
    EXPECT_THAT(commits, ElementsAre(OutOfRoom, OutOfRoom, OutOfRoom));
    EXPECT_EQ(disk.read(save), "old");
    EXPECT_EQ(disk.read(other), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, other, save));
    EXPECT_EQ(folder.read(save), "more than twenty bytes, too");

    EXPECT_TRUE(folder.commit());
    EXPECT_THAT(commits, ElementsAre(OutOfRoom, OutOfRoom, OutOfRoom, Written));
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
        const pid_t writer = fakes::forkChild();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WritableFolder child(saves, isOwn);
            for (char version = 'a';; version = version == 'y' ? 'a' : static_cast<char>(version + 1))
                commitVersion(child, version);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(dice)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        WritableFolder started(saves, isOwn);
        const std::optional<std::string> first = started.read(names.front());
        for (const std::string& name : names) EXPECT_EQ(started.read(name), first) << name;
        if (first) ++outcomes[first->front()];
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), first ? 5 : 1);
    }
    EXPECT_GT(outcomes.size(), 1U);
}

TEST_F(WritableFolderTest, ASecondProgramIsTurnedAwayUntilTheFirstEndsHoweverItEnds) {
    EXPECT_THAT([&] { WritableFolder(disk.path(), isOwn); }, throwsErrorNaming("Another copy of the game"));

    const std::filesystem::path saves = disk.path() / "saves";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fakes::forkChild();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const WritableFolder held(saves, isOwn);
        ::write(ready[1], "!", 1);
        while (true) pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THAT([&] { WritableFolder(saves, isOwn); }, throwsErrorNaming(saves.string()));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(WritableFolder(saves, isOwn));
    close(ready[0]);
    close(ready[1]);
}

TEST_F(WritableFolderTest, ASecondProgramIsTurnedAwayWhateverIsDoneToTheEntriesOfTheFolder) {
    const auto eachEntry = [&](const std::function<void(const std::filesystem::path&)>& change) {
        for (const std::filesystem::path& entry : std::vector<std::filesystem::path>(
                 std::filesystem::directory_iterator(disk.path()), std::filesystem::directory_iterator()))
            change(entry);
    };
    const auto inPlaceOfTheFormerLock = [&](const std::function<void(const std::filesystem::path&)>& make) {
        return [&, make] {
            std::filesystem::remove_all(folder.pathOf(lockFile));
            make(folder.pathOf(lockFile));
        };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"every entry removed", [&] { eachEntry([](const auto& entry) { std::filesystem::remove_all(entry); }); }},
        {"every entry renamed",
         [&] { eachEntry([](const auto& entry) { std::filesystem::rename(entry, entry.string() + ".old"); }); }},
        {"a regular file", inPlaceOfTheFormerLock([&](const auto& path) { disk.write(path.filename().string(), ""); })},
        {"a folder", inPlaceOfTheFormerLock([](const auto& path) { std::filesystem::create_directory(path); })},
        {"a link to nothing",
         inPlaceOfTheFormerLock([](const auto& path) { std::filesystem::create_symlink("missing", path); })},
        {"a pipe", inPlaceOfTheFormerLock([](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); })},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        folder.replace(save, "held");
        change();
        EXPECT_THAT([&] { WritableFolder(disk.path(), isOwn); },
                    throwsErrorNaming("Another copy of the game is using the saves in " + disk.path().string()));
        // The one that holds the folder writes on.
        EXPECT_TRUE(folder.replace(save, what));
        EXPECT_EQ(disk.read(save), what);
    }
}

// Each pair starts at one instant on a fresh folder, and each copy holds what it got until both have tried.
TEST_F(WritableFolderTest, OfTwoProgramsStartedTogetherExactlyOneGetsTheFolder) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path elsewhere = disk.path() / "lock-elsewhere";
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> lockEntries{
        {"nothing", [](const auto&) {}},
        {"a regular file", [&](const auto&) { disk.write(std::string("saves/") + lockFile, "an earlier version's"); }},
        {"a link to a missing file", [&](const auto& path) { std::filesystem::create_symlink(elsewhere, path); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
    };
    constexpr int pairs = 150;
    const auto startTogether = [&] {
        int go[2];
        int results[2];
        int release[2];
        if (pipe(go) != 0 || pipe(results) != 0 || pipe(release) != 0) return -1;
        std::array<pid_t, 2> copies{};
        for (pid_t& copy : copies) {
            copy = fakes::forkChild();
            if (copy != 0) continue;
            close(go[1]);
            close(release[1]);
            char ignored = 0;
            ::read(go[0], &ignored, 1);
            std::optional<WritableFolder> held;
            char result = '+';
            try {
                held.emplace(saves, isOwn);
            } catch (const Error& refusal) {
                result = std::string_view(refusal.what()).starts_with("Another copy") ? '-' : '!';
            } catch (...) {
                result = '!';
            }
            ::write(results[1], &result, 1);
            ::read(release[0], &ignored, 1);
            _exit(0);
        }
        close(go[1]);
        std::array<char, 2> got{};
        int holders = 0;
        for (char& result : got) {
            if (::read(results[0], &result, 1) != 1 || result == '!') holders = -1;
            if (holders >= 0 && result == '+') ++holders;
        }
        close(release[1]);
        for (const pid_t copy : copies) waitpid(copy, nullptr, 0);
        for (const int end : {go[0], results[0], results[1], release[0]}) close(end);
        return holders;
    };
    for (const auto& [what, plant] : lockEntries) {
        SCOPED_TRACE(what);
        std::map<int, int> holders;
        for (int pair = 0; pair < pairs; ++pair) {
            std::filesystem::remove_all(saves);
            std::filesystem::create_directories(saves);
            plant(saves / lockFile);
            const std::filesystem::file_type planted = std::filesystem::symlink_status(saves / lockFile).type();
            struct stat plantedStatus {};
            lstat((saves / lockFile).c_str(), &plantedStatus);
            ++holders[startTogether()];
            // An earlier version's lock is held as it is, and marked; anything else is set aside, once, for a lock of
            // its own.
            struct stat status {};
            ASSERT_EQ(lstat((saves / lockFile).c_str(), &status), 0);
            EXPECT_TRUE(S_ISREG(status.st_mode));
            if (planted == std::filesystem::file_type::regular) {
                EXPECT_EQ(status.st_ino, plantedStatus.st_ino);
            }
            EXPECT_THAT(disk.read(std::string("saves/") + lockFile), IsMark());
            const bool isOdd =
                planted != std::filesystem::file_type::regular && planted != std::filesystem::file_type::not_found;
            EXPECT_EQ(std::filesystem::symlink_status(saves / (std::string(lockFile) + ".damaged-1")).type(),
                      isOdd ? planted : std::filesystem::file_type::not_found);
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere)));
            std::filesystem::remove(elsewhere);
        }
        EXPECT_THAT(holders, ElementsAre(std::pair(1, pairs)));
    }
}

TEST_F(WritableFolderTest, AChangeMissingAFileWaitsWholeUntilTheFileIsMade) {
    folder.replace(save, "old");
    folder.replace(other, "old");
    std::vector<std::string> asked;
    bool canMake = false;
    folder.setRemaker([&](std::string_view name) {
        asked.emplace_back(name);
        if (canMake) folder.replace(name, "made at last");
    });
    log.expectError(other);

    {
        const WritableFolder::Change change(folder);
        folder.replace(save, "new");
        folder.owe(other);
    }
    // A later change that could commit alone carries the remains of this one, or nothing.
    EXPECT_FALSE(folder.replace("\\third.xml", "new"));
    EXPECT_THAT(asked, ElementsAre(other, other));
    EXPECT_EQ(disk.read(save), "old");
    EXPECT_EQ(disk.read(other), "old");
    EXPECT_THAT(disk.fileNames(), ElementsAre(lockFile, other, save));

    canMake = true;
    EXPECT_TRUE(folder.commit());
    EXPECT_EQ(disk.read(save), "new");
    EXPECT_EQ(disk.read(other), "made at last");
    EXPECT_EQ(disk.read("\\third.xml"), "new");
    EXPECT_TRUE(folder.commit());
    EXPECT_EQ(asked.size(), 3U);
}

TEST_F(WritableFolderTest, AnOwedFileMadeAgainAsItStandsHoldsBackNothingMore) {
    folder.replace(save, "old");
    folder.replace(other, "old");
    folder.setRemaker([&](std::string_view name) { folder.settle(name, "old"); });
    log.expectError(other);

    {
        const WritableFolder::Change change(folder);
        folder.replace(save, "new");
        folder.owe(other);
    }
    EXPECT_EQ(disk.read(save), "new");
    EXPECT_TRUE(folder.replace("\\third.xml", "new"));
    EXPECT_EQ(disk.read("\\third.xml"), "new");

    // Settled within a later change, the file lets that change commit at its end.
    folder.setRemaker({});
    {
        const WritableFolder::Change change(folder);
        folder.owe(other);
        folder.replace(save, "newer");
        EXPECT_FALSE(folder.commit());
        folder.settle(other, "old");
    }
    EXPECT_EQ(disk.read(save), "newer");
    EXPECT_EQ(disk.read(other), "old");
}

// An exception that leaves a change, from however deep, cuts it short. The memory that it was changing may be half
// changed, so nothing is written from then on, not even at the end.
TEST_F(WritableFolderTest, NothingOfAChangeThatAnExceptionCutsShortReachesTheDisk) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::vector<std::string> names{"\\a.xml", "\\b.xml", "\\c.xml"};
    for (const int depth : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << depth << " changes deep");
        {
            WritableFolder writer(saves, isOwn);
            for (const std::string& name : names) writer.replace(name, "old");
            const std::function<void(int)> change = [&](int level) {
                const WritableFolder::Change scope(writer);
                writer.replace(names[0], "new");
                if (level < depth) change(level + 1);
                writer.replace(names[1], "new");
                throw std::bad_alloc();
            };
            EXPECT_THROW(change(1), std::bad_alloc);
            EXPECT_FALSE(writer.commit());
            EXPECT_FALSE(writer.replace(names[2], "new"));
            {
                const WritableFolder::Change later(writer);
                writer.replace(names[2], "newer");
            }
        }
        const WritableFolder started(saves, isOwn);
        for (const std::string& name : names) EXPECT_EQ(started.read(name), "old") << name;
    }
}

TEST_F(WritableFolderTest, ACommitThatCannotFinishDeletesNothingThatItsJournalNames) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::vector<std::string> names{"\\a.xml", "\\b.xml", "\\c.xml"};
    log.allowError("Cannot");
    // How many renames fail, and whether the program ends in good order or is killed.
    for (const auto& [failures, isKilled] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {2, true}, {1000, false}, {1000, true}}) {
        SCOPED_TRACE(testing::Message() << failures << " failures, killed " << isKilled);
        std::filesystem::remove_all(saves);
        const pid_t writer = fakes::forkChild();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WritableFolder dying(saves, isOwn);
            for (const std::string& name : names) dying.replace(name, "old");
            fakes::SystemFaults faults(saves);
            faults.failRenames(failures, "\\");
            for (int commit = 0; commit < 2; ++commit) {
                const WritableFolder::Change change(dying);
                for (const std::string& name : names) dying.replace(name, "new");
            }
            if (isKilled) std::raise(SIGKILL);
            dying.commit();
            _exit(faults.failedRenames() >= std::min(failures, 2) ? 0 : 1);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(isKilled ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);

        const WritableFolder started(saves, isOwn);
        for (const std::string& name : names) EXPECT_EQ(started.read(name), "new") << name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 4);
    }
}

TEST_F(WritableFolderTest, AStartCarriesThroughOnlyAJournalThatACommitWrote) {
    const std::filesystem::path saves = disk.path() / "saves";
    disk.write("outside.xml", "kept");
    const auto planted = [&](std::string_view name) { return saves / name; };
    const auto journal = [&](std::string_view temporary, std::string_view name) {
        disk.write("saves/.change", fmt::format("{}\n{}\nend\n", temporary, name));
    };
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const std::vector<Case> cases{
        {"names a file outside", [&] { journal(".unfinished-write-1", "../outside.xml"); }},
        {"names a temporary outside", [&] { journal("../outside.xml", other); }},
        {"names a file of the player's", [&] { journal(".unfinished-write-1", "notes.txt"); }},
        {"names a file of the player's among its own",
         [&] {
             disk.write("saves/.unfinished-write-2", "new");
             disk.write("saves/.change", ".unfinished-write-1\n\\save.xml\n.unfinished-write-2\nnotes.txt\nend\n");
         }},
        {"names a new file that is none of the program's", [&] { journal(".unfinished-write-1", "new.xml"); }},
        {"takes a file of the player's for a temporary", [&] { journal("notes.txt", save); }},
        {"names the former lock", [&] { journal(".unfinished-write-1", lockFile); }},
        {"names itself", [&] { journal(".unfinished-write-1", ".change"); }},
        {"names a copy set aside", [&] { journal(".unfinished-write-1", "\\save.xml.damaged-1"); }},
        {"is unfinished", [&] { disk.write("saves/.change", ".unfinished-write-1\n"); }},
        {"is a folder", [&] { std::filesystem::create_directory(planted(".change")); }},
        {"is a pipe", [&] { ASSERT_EQ(mkfifo(planted(".change").c_str(), 0600), 0); }},
        {"is a device", [&] { fakes::makeDevice(planted(".change")); }},
        {"is a link", [&] { std::filesystem::create_symlink("../outside.xml", planted(".change")); }},
        {"is of 300 MB",
         [&] {
             journal(".unfinished-write-1", save);
             std::filesystem::resize_file(planted(".change"), 300 << 20);
         }},
        {"names a folder as its temporary",
         [&] {
             std::filesystem::remove(planted(".unfinished-write-1"));
             std::filesystem::create_directory(planted(".unfinished-write-1"));
             journal(".unfinished-write-1", save);
         }},
        {"names a pipe as its temporary",
         [&] {
             std::filesystem::remove(planted(".unfinished-write-1"));
             ASSERT_EQ(mkfifo(planted(".unfinished-write-1").c_str(), 0600), 0);
             journal(".unfinished-write-1", save);
         }},
    };
    for (const Case& planting : cases) {
        SCOPED_TRACE(planting.what);
        std::filesystem::remove_all(saves);
        WritableFolder(saves, isOwn).replace(save, "old");
        disk.write("saves/notes.txt", "the player's");
        disk.write("saves/.unfinished-write-1", "new");
        log.clear();
        planting.plant();

        const auto opened = std::make_unique<WritableFolder>(saves, isOwn);
        EXPECT_EQ(opened->read(save), "old");
        EXPECT_EQ(opened->read(other), std::nullopt);
        EXPECT_EQ(disk.read("outside.xml"), "kept");
        EXPECT_EQ(disk.read("saves/notes.txt"), "the player's");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(planted("new.xml"))));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(planted(lockFile))));
        EXPECT_EQ(std::ranges::count_if(log.lines(),
                                        [&](const std::string& line) {
                                            return line.find(planted(".change").string()) != std::string::npos;
                                        }),
                  1);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(planted(".change.damaged-1"))));
        EXPECT_FALSE(std::filesystem::exists(planted(".change")));
        EXPECT_THAT([&] { WritableFolder(saves, isOwn); }, throwsErrorNaming("Another copy of the game"));
    }
    // A journal that a commit wrote is carried through, even where a folder has come to stand in the file's place.
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(planted(save));
    disk.write("saves/.unfinished-write-1", "new");
    journal(".unfinished-write-1", save);
    EXPECT_EQ(WritableFolder(saves, isOwn).read(save), "new");
    EXPECT_TRUE(std::filesystem::is_directory(planted(std::string(save) + ".damaged-1")));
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
    folder.replace(save, "old");
    disk.write("folder.xml/file", "");
    {
        fakes::SystemFaults faults(disk.path());
        faults.failReads(save);
        EXPECT_THAT([&] { folder.read(save); }, throwsErrorNaming(save));
        EXPECT_EQ(faults.failedReads(), 1);
    }
    EXPECT_THAT([&] { WritableFolder(disk.path() / "folder.xml/file/saves", isOwn); }, throwsErrorNaming("file/saves"));
}

TEST_F(WritableFolderTest, MemoryRunsOutOnlyForTheThreadThatReadsTheStarvedFile) {
    // Large enough that no allocation but a buffer for one of them is as large.
    const std::string starved(100'000, 's');
    const std::string larger(200'000, 'x');
    folder.replace(save, starved);
    folder.replace(other, larger);
    fakes::SystemFaults faults(disk.path());
    faults.starveReads(save);

    // While this thread is about to read the starved file, another reads a larger one.
    std::latch opened(1);
    std::optional<std::string> readMeanwhile;
    std::thread reader([&] {
        opened.wait();
        try {
            readMeanwhile = folder.read(other);
        } catch (const std::bad_alloc&) {
        }
    });
    const int descriptor = open(folder.pathOf(save).c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0);
    struct stat status {};
    EXPECT_EQ(fstat(descriptor, &status), 0);
    close(descriptor);
    opened.count_down();
    reader.join();
    const int refusedMeanwhile = faults.failedReads();

    EXPECT_THROW(folder.read(save), std::bad_alloc);
    EXPECT_TRUE(readMeanwhile == larger) << "the other thread was refused its buffer";
    EXPECT_EQ(refusedMeanwhile, 0);
    EXPECT_EQ(faults.failedReads(), 1);
    EXPECT_TRUE(folder.read(other) == larger) << "a refusal outlived its read";
    EXPECT_EQ(faults.failedReads(), 1);
}

TEST_F(WritableFolderTest, OnlyRegularFilesOfASaneSizeAreRead) {
    ASSERT_EQ(mkfifo(folder.pathOf("pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/urandom", folder.pathOf("noise.xml"));
    std::filesystem::create_symlink("unmounted/save.xml", folder.pathOf("link.xml"));
    std::filesystem::create_symlink("loop.xml", folder.pathOf("loop.xml"));
    std::filesystem::create_directory(folder.pathOf("folder.xml"));
    const std::vector<std::pair<const char*, const char*>> cases{
        {"pipe.xml", "it is not a regular file"},   {"noise.xml", "it is not a regular file"},
        {"link.xml", "it is not a regular file"},   {"loop.xml", "it is not a regular file"},
        {"folder.xml", "it is not a regular file"}, {"huge.xml", "it is larger than 256 MB"},
    };
    disk.write("huge.xml", "");
    std::filesystem::resize_file(disk.path() / "huge.xml", File::maxReadBytes + 1);
    for (const auto& [name, reason] : cases) {
        EXPECT_THAT([&] { folder.read(name); }, testing::ThrowsMessage<UnusableFile>(testing::AllOf(
                                                    testing::HasSubstr(name), testing::HasSubstr(reason))));
    }

    // Each is listed all the same, and is there when it leads to something; a link that leads nowhere, or round in a
    // loop, names nothing that was ever written.
    std::map<std::string, bool> isWritten;
    for (const WritableFolder::Entry& entry : folder.list())
        isWritten[entry.name] = entry.lastWritten != std::chrono::system_clock::time_point{};
    for (const auto& [name, isThere] : std::vector<std::pair<std::string, bool>>{
             {"pipe.xml", true}, {"noise.xml", true}, {"link.xml", false}, {"loop.xml", false}, {"folder.xml", true}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.contains(name), isThere);
        ASSERT_TRUE(isWritten.contains(name));
        EXPECT_EQ(isWritten[name], isThere);
    }
}

/// Another program, started at once on a function of its own. At each pause it says that it has come that far, and
/// waits for the word to go on. It ends with status 0 when the function returns, and 2 when it throws.
class Copy {
public:
    using Pause = std::function<void()>;

    explicit Copy(const std::function<void(const Pause& pause)>& run) {
        if (pipe2(words.data(), O_CLOEXEC) != 0 || pipe2(pauses.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        process = fakes::forkChild();
        if (process != 0) return;
        const Pause pause = [&] {
            char word = '!';
            if (::write(pauses[1], &word, 1) != 1 || ::read(words[0], &word, 1) != 1) _exit(3);
        };
        try {
            run(pause);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (process > 0) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
        for (const int end : {words[0], words[1], pauses[0], pauses[1]}) close(end);
    }

    /// Waits until the copy pauses.
    void waitForPause() const {
        char word = 0;
        ASSERT_EQ(::read(pauses[0], &word, 1), 1);
    }
    void goOn() const { ASSERT_EQ(::write(words[1], "!", 1), 1); }

    /// Waits for the copy to end, and tells whether it ended with status 0.
    testing::AssertionResult endsWell() {
        int status = 0;
        waitpid(std::exchange(process, -1), &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the copy ended with status " << status;
    }

private:
    std::array<int, 2> words{};
    std::array<int, 2> pauses{};
    pid_t process = -1;
};

// The path comes to name another folder while a copy plays: the folder is renamed and made again, or a link to it is
// turned. A second copy started on the path has the new folder, and each copy's play stays in its own folder.
TEST_F(WritableFolderTest, ACopyWritesTheFolderThatItHoldsWhereverItsPathComesToLead) {
    const std::filesystem::path first = disk.path() / "first";
    const std::filesystem::path second = disk.path() / "second";
    const std::filesystem::path link = disk.path() / "saves";
    struct Case {
        const char* what;
        /// The path that both copies are given, and what comes of it while the first plays.
        std::filesystem::path path;
        std::function<void()> turn;
        /// Where the first copy's folder is found afterwards.
        std::filesystem::path firstIsThen;
    };
    const std::vector<Case> cases{
        {"renamed, and made again", first,
         [&] {
             std::filesystem::rename(first, second);
             std::filesystem::create_directory(first);
         },
         second},
        {"a link turned to another folder", link,
         [&] {
             std::filesystem::create_directory(second);
             std::filesystem::create_symlink(second, disk.path() / "turned");
             std::filesystem::rename(disk.path() / "turned", link);
         },
         first},
    };
    for (const Case& turning : cases) {
        SCOPED_TRACE(turning.what);
        for (const auto& path : {first, second, link}) std::filesystem::remove_all(path);
        std::filesystem::create_directory(first);
        std::filesystem::create_directory_symlink(first, link);

        Copy playing([&](const Copy::Pause& pause) {
            WritableFolder held(turning.path, isOwn);
            held.replace(save, "first, before");
            pause();
            {
                const WritableFolder::Change change(held);
                held.replace(save, "first, after");
                held.replace(other, "first, after");
            }
            if (held.read(save) != "first, after") _exit(4);
        });
        playing.waitForPause();
        turning.turn();
        {
            WritableFolder started(turning.path, isOwn);
            EXPECT_TRUE(started.replace(save, "second's"));
            playing.goOn();
            EXPECT_TRUE(playing.endsWell());
            EXPECT_TRUE(started.replace(other, "second's"));
        }

        // Each folder holds all that its copy played, and nothing of the other's; both start again as they were left.
        const std::filesystem::path secondIsThen = turning.path;
        for (const auto& [folderNow, expected] :
             {std::pair(turning.firstIsThen, "first, after"), std::pair(secondIsThen, "second's")}) {
            const WritableFolder again(folderNow, isOwn);
            EXPECT_EQ(again.read(save), expected) << folderNow;
            EXPECT_EQ(again.read(other), expected) << folderNow;
        }
    }
}

/// The numbers of the descriptors that a program started now holds.
std::string descriptorsOfAStartedProgram() {
    std::array<int, 2> out{};
    if (pipe2(out.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t program = fakes::forkChild();
    if (program == 0) {
        dup2(out[1], STDOUT_FILENO);
        execlp("ls", "ls", "/proc/self/fd", nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string listed;
    std::array<char, 256> part{};
    for (ssize_t size = 0; (size = ::read(out[0], part.data(), part.size())) > 0;) listed.append(part.data(), size);
    close(out[0]);
    waitpid(program, nullptr, 0);
    return listed;
}

// A program started while copies play, as a shell command is, holds none of their pipes: it would keep them open for
// as long as it runs, and could read the words meant for a copy.
TEST_F(WritableFolderTest, AProgramStartedWhileCopiesPlayHoldsNoneOfTheirPipes) {
    const std::string alone = descriptorsOfAStartedProgram();
    Copy first([](const Copy::Pause& pause) { pause(); });
    first.waitForPause();
    Copy second([&](const Copy::Pause&) {
        if (descriptorsOfAStartedProgram() != alone) _exit(4);
    });
    EXPECT_TRUE(second.endsWell()) << "a program that the second copy started holds pipes";
    EXPECT_EQ(descriptorsOfAStartedProgram(), alone) << "the program holds the copies' pipes";
    first.goOn();
    EXPECT_TRUE(first.endsWell());
}

// As an earlier version holds it: a lock on `.in-use`, and none on the folder.
bool holdLockFileAsBefore(const std::filesystem::path& folder) {
    const int lock = open((folder / fakes::folderLock).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    return lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
}

TEST_F(WritableFolderTest, AnEarlierVersionThatHoldsTheLockFileKeepsThisOneOutAndIsKeptOut) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::filesystem::create_directory(saves);
    disk.write(std::string("saves/") + lockFile, "left by the earlier version");

    std::optional<WritableFolder> held;
    {
        Copy earlier([&](const Copy::Pause& pause) {
            if (!holdLockFileAsBefore(saves)) _exit(4);
            pause();
        });
        earlier.waitForPause();
        EXPECT_THAT([&] { WritableFolder(saves, isOwn); },
                    throwsErrorNaming("Another copy of the game is using the saves in " + saves.string()));
        earlier.goOn();
        EXPECT_TRUE(earlier.endsWell());
    }
    held.emplace(saves, isOwn);
    EXPECT_THAT(disk.read(std::string("saves/") + lockFile), IsMark());
    // It is kept out in its turn, even when `.in-use` is removed: it makes another.
    for (const bool isRemoved : {false, true}) {
        if (isRemoved) std::filesystem::remove(saves / lockFile);
        Copy later([&](const Copy::Pause&) {
            if (holdLockFileAsBefore(saves) && !isRemoved) _exit(4);
        });
        EXPECT_TRUE(later.endsWell()) << "the earlier version was let in";
        EXPECT_THAT([&] { WritableFolder(saves, isOwn); }, throwsErrorNaming("Another copy of the game"));
    }
    // Played on, and started again.
    EXPECT_TRUE(held->replace(save, "played on"));
    held.reset();
    EXPECT_EQ(WritableFolder(saves, isOwn).read(save), "played on");
}

// Memory runs out at each allocation of a commit in turn, in one that is asked for and in one at a change's end.
TEST_F(WritableFolderTest, MemoryThatRunsOutInACommitFailsItAndTheChangeGoesWithTheNext) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::vector<std::string> names{"\\a.xml", "\\b.xml", "\\c.xml"};
    log.allowError("memory ran out");
    std::optional<WritableFolder> writer;
    int failures = 0;
    int successes = 0;
    const auto start = [&] {
        writer.reset();
        writer.emplace(saves, isOwn);
        writer->setCommitListener([&](WritableFolder::Outcome outcome) {
            ++(outcome == WritableFolder::Outcome::Written ? successes : failures);
        });
    };
    const auto onTheDisk = [&] {
        std::set<std::string> contents;
        for (const std::string& name : names) contents.insert(disk.read("saves/" + name));
        return contents;
    };
    for (const bool isAtTheEnd : {false, true}) {
        bool isRefused = true;
        std::size_t point = 0;
        for (; isRefused; ++point) {
            SCOPED_TRACE(testing::Message() << "allocation " << point << (isAtTheEnd ? " at the end" : " asked for"));
            start();
            for (const std::string& name : names) writer->replace(name, "old");
            failures = successes = 0;
            const long descriptors = fakes::openDescriptors();
            bool hasWorked = false;
            {
                fakes::SystemFaults memory(saves);
                {
                    const WritableFolder::Change change(*writer);
                    for (const std::string& name : names) writer->replace(name, "new");
                    memory.refuseAllocation(point);
                    if (!isAtTheEnd) hasWorked = writer->commit();
                }
                isRefused = memory.hasRefusedAllocation();
            }
            if (isAtTheEnd) hasWorked = successes == 1;
            EXPECT_EQ(fakes::openDescriptors(), descriptors) << "a descriptor was left open";
            EXPECT_EQ(hasWorked, !isRefused);
            EXPECT_EQ(std::pair(failures, successes), isRefused ? std::pair(1, 0) : std::pair(0, 1));
            EXPECT_EQ(onTheDisk(), std::set<std::string>{hasWorked ? "new" : "old"});

            // Play goes on: the change waits whole for the next commit, and a start finds it and nothing more.
            for (const std::string& name : names) EXPECT_EQ(writer->read(name), "new");
            EXPECT_TRUE(writer->commit());
            EXPECT_EQ(onTheDisk(), std::set<std::string>{"new"});
            start();
            for (const std::string& name : names) EXPECT_EQ(writer->read(name), "new");
            EXPECT_THAT(disk.fileNames("saves"), ElementsAre(lockFile, "\\a.xml", "\\b.xml", "\\c.xml"));
            std::filesystem::remove_all(saves);
        }
        EXPECT_GT(point, 10U) << "the commit hardly allocates";
    }
}

// Memory runs out at each allocation of a read in turn: the read fails for it, and leaves no descriptor open.
TEST_F(WritableFolderTest, MemoryThatRunsOutInAReadLeavesNoDescriptorOpen) {
    // As long as the game's own, too long to be kept without an allocation.
    const std::string save = "\\velkandrum5house_1.xml";
    const std::string saved(100, 's');
    folder.replace(save, saved);
    const long descriptors = fakes::openDescriptors();
    std::optional<std::string> read;
    const std::size_t runs = fakes::refuseEachAllocation(
        disk.path(),
        [&] {
            read.reset();
            try {
                read = folder.read(save);
            } catch (const std::bad_alloc&) {
            }
        },
        [&](bool isRefused) {
            EXPECT_EQ(read, isRefused ? std::nullopt : std::optional(saved));
            EXPECT_EQ(fakes::openDescriptors(), descriptors) << "a descriptor was left open";
        });
    EXPECT_GT(runs, 2U) << "the read hardly allocates";  // the name, its path and the buffer
}

TEST_F(WritableFolderTest, ACommitThatMakesGoodAnOwedFileReportsThatItWorked) {
    using enum WritableFolder::Outcome;
    std::vector<WritableFolder::Outcome> commits;
    folder.setCommitListener([&](WritableFolder::Outcome outcome) { commits.push_back(outcome); });
    log.expectError(other);
    folder.replace(other, "old");
    {
        const WritableFolder::Change change(folder);
        folder.owe(other);
    }
    folder.setRemaker([&](std::string_view name) { folder.settle(name, "old"); });
    EXPECT_TRUE(folder.commit());
    EXPECT_TRUE(folder.commit());  // Nothing to make good, nor to tell.
    {
        const WritableFolder::Change change(folder);
        folder.owe(other);
        folder.settle(other, "old");
    }
    EXPECT_THAT(commits, ElementsAre(Written, Failed, Written, Written));
}

/// Whether a copy of this version, and an earlier version, are kept out of the folder, held as it is: the folder and
/// its `.in-use` are each held.
testing::AssertionResult keepsOut(const std::filesystem::path& saves) {
    Copy second([&](const Copy::Pause&) {
        const int folder = open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || flock(folder, LOCK_EX | LOCK_NB) == 0) _exit(6);
        if (holdLockFileAsBefore(saves)) _exit(5);
        try {
            WritableFolder(saves, isOwn);
        } catch (const Error& refused) {
            if (std::string_view(refused.what()).starts_with("Another copy")) _exit(0);
        }
        _exit(4);
    });
    if (testing::AssertionResult ended = second.endsWell(); !ended)
        return testing::AssertionFailure() << "another copy was let in: " << ended.message();
    return testing::AssertionSuccess();
}

/// How a program makes a file again: it writes what it holds; or, as the game does, it settles a file that already
/// reads as what it holds.
enum class Remaking { Writes, Settles };

/// A program's files as its state holds them, which it writes all of to a folder made anew.
struct Program {
    explicit Program(const std::filesystem::path& saves, Remaking remaking = Remaking::Writes) : folder(saves, isOwn) {
        folder.setRemaker([this, remaking](std::string_view name) {
            const std::string& content = state.at(std::string(name));
            if (remaking == Remaking::Settles && folder.read(name) == content) {
                folder.settle(name, content);
            } else {
                folder.replace(name, content);
            }
        });
        folder.setFileLister([this] {
            std::vector<std::string> names;
            for (const auto& file : state) names.push_back(file.first);
            return names;
        });
        folder.setCommitListener([this](WritableFolder::Outcome outcome) { outcomes.push_back(outcome); });
        for (const auto& [name, content] : state) folder.replace(name, content);
        outcomes.clear();
    }

    /// Changes one file, as a step of play does.
    void play(const std::string& name, std::string content) {
        const WritableFolder::Change change(folder);
        folder.replace(name, state[name] = std::move(content));
    }

    std::map<std::string, std::string> state{{"\\a.xml", "a, first"}, {"\\b.xml", "b, first"}, {"\\c.xml", "c"}};
    WritableFolder folder;
    std::vector<WritableFolder::Outcome> outcomes;
};

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream read(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(read), {}};
}

/// The files in the folder, by name, with what they hold; `.in-use` is not among them.
std::map<std::string, std::string> filesIn(const std::filesystem::path& saves) {
    std::map<std::string, std::string> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(saves)) {
        const std::string name = entry.path().filename();
        if (name != fakes::folderLock) files[name] = contentOf(entry.path());
    }
    return files;
}

/// Ends the program, and starts another on its folder, which reads each file as the program had it.
void expectReadAtTheNextStart(std::optional<Program>& program, const std::filesystem::path& saves) {
    const std::map<std::string, std::string> state = program->state;
    program.reset();
    const WritableFolder again(saves, isOwn);
    for (const auto& [name, content] : state) EXPECT_EQ(again.read(name), content) << name;
}

// The folder stops existing while the program plays: it is removed, or moved to another disk, which copies it and then
// removes it. The next commit makes it again at the path, holds it as a start does, and writes every file there.
TEST_F(WritableFolderTest, AFolderThatStopsExistingInPlayIsMadeAgainWithEveryFile) {
    const std::filesystem::path saves = disk.path() / "saves";
    const fakes::TemporaryFolder another(disk.path());
    if (another.path().empty()) GTEST_SKIP() << "There is no other file system to move the folder to";
    const auto cases = fakes::waysToRemove(saves, another);
    for (const auto& [what, command] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saves);
        std::optional<Program> program(std::in_place, saves);
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_FALSE(std::filesystem::exists(saves));

        program->play("\\a.xml", "a, after");
        EXPECT_THAT(program->outcomes, ElementsAre(WritableFolder::Outcome::Written));
        EXPECT_THAT(disk.fileNames("saves"), ElementsAre(lockFile, "\\a.xml", "\\b.xml", "\\c.xml"));
        for (const auto& [name, content] : program->state) EXPECT_EQ(disk.read("saves/" + name), content);

        // It is held, its `.in-use` too, marked as this run's, and play goes on in it.
        EXPECT_THAT(disk.read("saves/" + std::string(lockFile)), IsMark());
        EXPECT_TRUE(keepsOut(saves));
        program->play("\\b.xml", "b, after");
        program.reset();
        const WritableFolder again(saves, isOwn);
        for (const auto& [name, content] :
             std::map<std::string, std::string>{{"\\a.xml", "a, after"}, {"\\b.xml", "b, after"}, {"\\c.xml", "c"}}) {
            EXPECT_EQ(again.read(name), content);
        }
    }
    // What was moved holds what was there when it was moved.
    std::ifstream moved(another.path() / "saves/\\a.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "a, first");
}

// The folder is removed, and something else comes to stand at its path: the folder that another copy started on, a
// link, a file, or a folder whose `.in-use` is none. None is taken or written to, for as long as it stands there, and
// each commit fails and says why, after the other copy has ended too. Once the path is free again, the folder is made
// there.
TEST_F(WritableFolderTest, WhatStandsWhereARemovedFolderWasIsLeftAlone) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path elsewhere = disk.path() / "elsewhere";
    log.expectError("it was removed");
    struct Case {
        const char* what;
        std::function<void()> put;
        WritableFolder::Outcome outcome;
    };
    const std::vector<Case> cases{
        {"a link to another folder", [&] { std::filesystem::create_directory_symlink(elsewhere, saves); }, Failed},
        {"a file", [&] { disk.write("saves", "a file"); }, Failed},
        {"an empty folder", [&] { std::filesystem::create_directory(saves); }, Failed},
        {"a folder whose .in-use is a folder", [&] { std::filesystem::create_directories(saves / lockFile); }, Failed},
        {"a folder whose .in-use is a link",
         [&] {
             std::filesystem::create_directory(saves);
             std::filesystem::create_symlink(elsewhere / lockFile, saves / lockFile);
         },
         Failed},
    };
    const auto whatIsThere = [&] {
        std::vector<std::string> there{std::filesystem::is_symlink(saves)     ? "link"
                                       : std::filesystem::is_directory(saves) ? "folder"
                                                                              : disk.read("saves")};
        for (const std::string& name : disk.fileNames("elsewhere"))
            there.push_back(name + ": " + disk.read("elsewhere/" + name));
        if (std::filesystem::is_directory(saves) && !std::filesystem::is_symlink(saves)) {
            for (const std::string& name : disk.fileNames("saves")) there.push_back("saves/" + name);
        }
        return there;
    };
    const auto expectLeftAlone = [&](Program& program, WritableFolder::Outcome outcome) {
        const std::vector<std::string> before = whatIsThere();
        for (const char* content : {"a, second", "a, third"}) {
            program.play("\\a.xml", content);
            EXPECT_EQ(program.outcomes.back(), outcome);
        }
        EXPECT_EQ(std::ranges::count_if(log.lines(),
                                        [](const std::string& line) {
                                            return line.find("it was removed, and ") != std::string::npos &&
                                                   line.find("stands in its place") != std::string::npos;
                                        }),
                  2)
            << "not said at each commit";
        log.clear();
        EXPECT_EQ(whatIsThere(), before);
    };
    // Played on, ended, and started again.
    const auto expectMadeOnceFree = [&](std::optional<Program>& program) {
        std::filesystem::remove_all(saves);
        program->play("\\c.xml", "c, last");
        EXPECT_EQ(program->outcomes.back(), Written);
        program.reset();
        const WritableFolder again(saves, isOwn);
        EXPECT_EQ(again.read("\\a.xml"), "a, third");
        EXPECT_EQ(again.read("\\b.xml"), "b, first");
        EXPECT_EQ(again.read("\\c.xml"), "c, last");
    };

    for (const Case& standing : cases) {
        SCOPED_TRACE(standing.what);
        for (const auto& path : {saves, elsewhere}) std::filesystem::remove_all(path);
        std::filesystem::create_directory(elsewhere);
        std::optional<Program> program(std::in_place, saves);
        std::filesystem::remove_all(saves);
        standing.put();
        expectLeftAlone(*program, standing.outcome);
        expectMadeOnceFree(program);
    }

    // Another copy starts on the path, and plays there; it ends, and its folder is still its own.
    SCOPED_TRACE("another copy's folder");
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::remove_all(saves);
    {
        Copy other([&](const Copy::Pause& pause) {
            WritableFolder theirs(saves, isOwn);
            theirs.replace("\\a.xml", "theirs");
            pause();
        });
        other.waitForPause();
        expectLeftAlone(*program, TakenByAnotherCopy);
        other.goOn();
        EXPECT_TRUE(other.endsWell());
    }
    expectLeftAlone(*program, TakenByAnotherCopy);
    EXPECT_EQ(disk.read("saves/\\a.xml"), "theirs");
    expectMadeOnceFree(program);
}

// Whatever the remaker or the listener throws, in a commit asked for or in one at a change's end, fails only that
// commit, and is logged: the change waits whole, and goes with the next.
TEST_F(WritableFolderTest, AnythingThrownInACommitFailsItAndTheChangeGoesWithTheNext) {
    log.expectError("Cannot write");
    // What is thrown, and the reason that the log gives for the folder.
    const std::vector<std::tuple<const char*, std::function<void()>, const char*>> throws{
        {"an error of the program's", [] { throw std::logic_error("out of order"); }, "out of order"},
        {"what is no exception", [] { throw 7; }, "something other than an exception was thrown"},
    };
    for (const auto& [what, fail, reason] : throws) {
        for (const bool isInTheRemaker : {true, false}) {
            for (const bool isAtTheEnd : {false, true}) {
                SCOPED_TRACE(testing::Message() << what << (isInTheRemaker ? " in the remaker" : " in the listener")
                                                << (isAtTheEnd ? " at the end" : " asked for"));
                const std::filesystem::path saves = disk.path() / "saves";
                std::filesystem::remove_all(saves);
                WritableFolder writer(saves, isOwn);
                writer.replace(save, "old");
                writer.replace(other, "old");
                const auto remake = [&](std::string_view name) { writer.replace(name, "new"); };
                writer.setRemaker([&](std::string_view name) { isInTheRemaker ? fail() : remake(name); });
                if (!isInTheRemaker) writer.setCommitListener([&](WritableFolder::Outcome) { fail(); });
                bool hasWorked = true;
                {
                    const WritableFolder::Change change(writer);
                    writer.replace(save, "new");
                    writer.owe(other);
                    if (!isAtTheEnd) {
                        EXPECT_NO_THROW(hasWorked = writer.commit());
                    }
                }
                // An owed file that the remaker could not make holds the change back; a listener's failure does not.
                if (!isAtTheEnd) {
                    EXPECT_EQ(hasWorked, !isInTheRemaker);
                }
                EXPECT_TRUE(log.contains(fmt::format("Cannot write {}: {}", saves.string(), reason)));
                log.clear();
                EXPECT_EQ(disk.read("saves/" + std::string(save)), isInTheRemaker ? "old" : "new");
                writer.setRemaker(remake);
                EXPECT_TRUE(writer.commit());
                EXPECT_EQ(disk.read("saves/" + std::string(save)), "new");
                EXPECT_EQ(disk.read("saves/" + std::string(other)), "new");
            }
        }
    }
}

TEST_F(WritableFolderTest, AFailureIsLoggedForTheSystemsReasonWhenTheHeapIsSpent) {
    folder.replace(save, "old");
    log.expectError("Input/output error");
    {
        fakes::SystemFaults faults(disk.path());
        faults.failRenames(1);
        faults.spendTheHeapOnExceptions();
        EXPECT_FALSE(folder.replace(save, "new"));
    }
    EXPECT_FALSE(log.contains("Cannot allocate memory"));
    EXPECT_EQ(disk.read(save), "old");
    EXPECT_TRUE(folder.commit());
    EXPECT_EQ(disk.read(save), "new");
}

// As root, the check runs as a user who may not write the lock file; a user may not write the file that root left.
TEST_F(WritableFolderTest, ALockFileThatMayNotBeWrittenIsNamedAtTheStart) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::filesystem::create_directory(saves);
    disk.write(std::string("saves/") + lockFile, "");
    std::filesystem::permissions(saves / lockFile, std::filesystem::perms::owner_read);
    for (const auto& path : {disk.path(), saves}) std::filesystem::permissions(path, std::filesystem::perms::all);
    const std::string expected = "Cannot hold the lock " + (saves / lockFile).string() + ": Permission denied";
    Copy start([&](const Copy::Pause&) {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(5);
        try {
            WritableFolder(saves, isOwn);
        } catch (const Error& refused) {
            if (refused.what() == expected) _exit(0);
            std::fprintf(stderr, "The start said: %s\n", refused.what());
        }
        _exit(4);
    });
    EXPECT_TRUE(start.endsWell()) << "the start did not say: " << expected;

    // Once the lock may be written again, the game starts, saves, and finds its save at the next start.
    std::filesystem::permissions(saves / lockFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(WritableFolder(saves, isOwn).replace(save, "saved"));
    EXPECT_EQ(WritableFolder(saves, isOwn).read(save), "saved");
}

// Files of the program's go missing while it plays: one is removed, or all are while the folder stays, as when a save
// cuts an `rm -r` short, or the folder itself goes. The next commit writes each again, whole, even when nothing new
// waits to be written, and keeps no descriptor of a removed folder open.
TEST_F(WritableFolderTest, EveryCommitMakesTheFolderWholeEvenWithNothingNewToWrite) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const fakes::TemporaryFolder another(disk.path());
    std::vector<std::pair<const char*, std::string>> cases{
        {"one file removed", fmt::format("rm '{}'", (saves / "\\b.xml").string())},
        {"every file removed, the folder staying", fmt::format("find '{}' -mindepth 1 -delete", saves.string())},
    };
    for (const auto& way : fakes::waysToRemove(saves, another)) cases.push_back(way);
    for (const auto& [what, command] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saves);
        std::optional<Program> program(std::in_place, saves);
        const long descriptors = fakes::openDescriptors();
        ASSERT_EQ(std::system(command.c_str()), 0);

        EXPECT_TRUE(program->folder.commit());
        EXPECT_THAT(program->outcomes, ElementsAre(Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_EQ(fakes::openDescriptors(), descriptors) << "a descriptor was left open";
        // Once whole, a commit with nothing to write writes nothing.
        EXPECT_TRUE(program->folder.commit());
        EXPECT_EQ(program->outcomes.size(), 1U);
        program->play("\\a.xml", "a, after");
        expectReadAtTheNextStart(program, saves);
    }
}

// A folder made again has the removed one's mode, beyond what the system's mask for new files allows, and its
// parents are made again too.
TEST_F(WritableFolderTest, AFolderMadeAgainHasTheModeOfTheOneRemoved) {
    using std::filesystem::perms;
    const std::filesystem::path saves = disk.path() / "deep" / "saves";
    for (const perms mode : {perms::owner_all, perms::owner_all | perms::group_read | perms::group_exec, perms::all}) {
        SCOPED_TRACE(static_cast<int>(mode));
        std::filesystem::remove_all(disk.path() / "deep");
        std::optional<Program> program(std::in_place, saves);
        std::filesystem::permissions(saves, mode);
        std::filesystem::remove_all(disk.path() / "deep");
        program->play("\\a.xml", "a, after");
        EXPECT_EQ(std::filesystem::status(saves).permissions(), mode);
        EXPECT_EQ(filesIn(saves), program->state);
        expectReadAtTheNextStart(program, saves);
    }
}

// The program's own folder comes back to the path while it plays: moved to another disk and back, or a copy of it
// taken in this run put back once it was removed. It is taken as at the start, another copy is kept out of it, and
// every file is written there as the program has it, however old the one put back.
TEST_F(WritableFolderTest, ItsOwnFolderPutBackInPlayIsTakenAgainWithEveryFile) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path copy = disk.path() / "copy";
    const fakes::TemporaryFolder another(disk.path());
    struct Case {
        const char* what;
        /// Before, and after, a change in play.
        std::string takeAway;
        std::string putBack;
    };
    std::vector<Case> cases{{"a copy put back", fmt::format("cp -a '{}' '{}'", saves.string(), copy.string()),
                             fmt::format("rm -r '{0}' && cp -a '{1}' '{0}'", saves.string(), copy.string())}};
    if (another.path().empty()) {
        fakes::tellOfNoOtherDisk();
    } else {
        cases.push_back(
            {"moved to another disk and back", "true",
             fmt::format("mv '{0}' '{1}' && mv '{1}/saves' '{0}'", saves.string(), another.path().string())});
    }
    for (const Case& putting : cases) {
        SCOPED_TRACE(putting.what);
        for (const auto& path : {saves, copy}) std::filesystem::remove_all(path);
        std::optional<Program> program(std::in_place, saves);
        ASSERT_EQ(std::system(putting.takeAway.c_str()), 0);
        program->play("\\b.xml", "b, second");
        ASSERT_EQ(std::system(putting.putBack.c_str()), 0);

        program->play("\\a.xml", "a, after");
        EXPECT_THAT(program->outcomes, ElementsAre(WritableFolder::Outcome::Written, WritableFolder::Outcome::Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_TRUE(keepsOut(saves));
        expectReadAtTheNextStart(program, saves);
    }
}

// The folder is made again, and what follows fails: no inode is left for the folder or its `.in-use`, or no descriptor
// for the folder. What was made is removed, so that it stands in the way of no later commit; a disk out of inodes asks
// for room. Once the fault has passed, the next commit makes the folder with every file.
TEST_F(WritableFolderTest, AFolderMadeAgainThatCannotBeTakenLeavesThePathFree) {
    using enum WritableFolder::Outcome;
    fakes::SmallDisk small;
    const std::filesystem::path saves = small.path() / "saves";
    log.expectError("cannot be made again");
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    std::optional<fakes::SystemFaults> faults;
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> pass;
        WritableFolder::Outcome outcome;
    };
    const std::vector<Case> cases{
        {"no inode for the folder", [&] { small.leaveRoomFor(0); }, [&] { small.makeRoom(); }, OutOfRoom},
        {"no inode for its .in-use", [&] { small.leaveRoomFor(1); }, [&] { small.makeRoom(); }, OutOfRoom},
        {"no descriptor for the folder",
         [&] {
             // The lowest descriptor free is the next one opened; from it on, none can be.
             const int free = dup(0);
             close(free);
             rlimit fewer = descriptors;
             fewer.rlim_cur = static_cast<rlim_t>(free);
             ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &fewer), 0);
         },
         [&] { ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0); }, Failed},
        {"no lock for its .in-use", [&] { faults.emplace(small.path()).failLock(lockFile, ENOLCK); },
         [&] { faults.reset(); }, Failed},
    };
    std::optional<Program> program(std::in_place, saves);
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.what);
        std::filesystem::remove_all(saves);
        failing.fail();
        program->play("\\a.xml", failing.what);
        failing.pass();
        EXPECT_EQ(program->outcomes.back(), failing.outcome);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(saves))) << "what was made stands";

        program->play("\\b.xml", failing.what);
        EXPECT_EQ(program->outcomes.back(), Written);
        EXPECT_EQ(filesIn(saves), program->state);
    }
    expectReadAtTheNextStart(program, saves);
}

// Another program comes to the folder in the instant after it is made again, before this one takes it: it holds the
// folder, or puts a file in it. The folder is left to it, and nothing in it is touched. Once the other program has let
// go of the folder that was made, and left it empty, or once the path is free again, the next commit takes it.
TEST_F(WritableFolderTest, AFolderThatAnotherProgramComesToAsItIsMadeIsLeftToIt) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    log.expectError("it was removed");
    std::optional<Program> program(std::in_place, saves);
    {
        std::optional<Copy> holder;
        {
            fakes::SystemFaults faults(disk.path());
            faults.whenAFolderIsMade([&] {
                holder.emplace([&](const Copy::Pause& pause) {
                    const int made = open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (made < 0 || flock(made, LOCK_EX | LOCK_NB) != 0) _exit(4);
                    pause();
                });
                holder->waitForPause();
            });
            std::filesystem::remove_all(saves);
            program->play("\\a.xml", "a, while it is held");
        }
        ASSERT_TRUE(holder);
        EXPECT_EQ(program->outcomes.back(), TakenByAnotherCopy);
        EXPECT_THAT(disk.fileNames("saves"), testing::IsEmpty());
        holder->goOn();
        EXPECT_TRUE(holder->endsWell());
    }
    program->play("\\b.xml", "b, once let go of");
    EXPECT_EQ(program->outcomes.back(), Written);
    EXPECT_EQ(filesIn(saves), program->state);

    {
        fakes::SystemFaults faults(disk.path());
        faults.whenAFolderIsMade([&] { disk.write("saves/theirs.txt", "theirs"); });
        std::filesystem::remove_all(saves);
        program->play("\\a.xml", "a, beside theirs");
    }
    EXPECT_EQ(program->outcomes.back(), Failed);
    program->play("\\a.xml", "a, beside theirs still");
    EXPECT_EQ(program->outcomes.back(), Failed);
    EXPECT_EQ(filesIn(saves), (std::map<std::string, std::string>{{"theirs.txt", "theirs"}}));

    // An earlier version comes to the folder made, and makes and holds its `.in-use`: it is left to it until it lets
    // go.
    std::filesystem::remove_all(saves);
    {
        std::optional<Copy> earlier;
        {
            fakes::SystemFaults faults(disk.path());
            faults.whenAFolderIsMade([&] {
                earlier.emplace([&](const Copy::Pause& pause) {
                    if (!holdLockFileAsBefore(saves)) _exit(4);
                    pause();
                });
                earlier->waitForPause();
            });
            program->play("\\a.xml", "a, while its lock is held");
        }
        EXPECT_EQ(program->outcomes.back(), TakenByAnotherCopy);
        EXPECT_THAT(disk.fileNames("saves"), ElementsAre(lockFile));
        earlier->goOn();
        EXPECT_TRUE(earlier->endsWell());
    }
    program->play("\\b.xml", "b, once the lock is let go of");
    EXPECT_EQ(program->outcomes.back(), Written);
    EXPECT_EQ(filesIn(saves), program->state);

    // Another program puts a folder of its own in the place of the one made: as it is made, or as taking it fails.
    // Its folder is left alone, and is not removed with the one made.
    const std::filesystem::path made = disk.path() / "made";
    const auto putTheirs = [&] {
        std::filesystem::rename(saves, made);
        std::filesystem::create_directory(saves);
    };
    const std::vector<std::pair<const char*, std::function<void(fakes::SystemFaults&)>>> replacements{
        {"as it is made", [&](fakes::SystemFaults& faults) { faults.whenAFolderIsOpened(putTheirs); }},
        {"as taking it fails", [&](fakes::SystemFaults& faults) { faults.failLock(lockFile, ENOLCK, putTheirs); }},
    };
    log.expectError("cannot be made again");
    for (const auto& [when, replace] : replacements) {
        SCOPED_TRACE(when);
        for (const auto& path : {saves, made}) std::filesystem::remove_all(path);
        {
            fakes::SystemFaults faults(disk.path());
            replace(faults);
            program->play("\\a.xml", when);
        }
        EXPECT_EQ(program->outcomes.back(), Failed);
        ASSERT_TRUE(std::filesystem::is_directory(saves)) << "their folder was removed";
        EXPECT_THAT(disk.fileNames("saves"), testing::IsEmpty());
        program->play("\\a.xml", "a, beside their folder");
        EXPECT_EQ(program->outcomes.back(), Failed);
    }

    std::filesystem::remove_all(saves);
    program->play("\\c.xml", "c, last");
    EXPECT_EQ(program->outcomes.back(), Written);
    EXPECT_EQ(filesIn(saves), program->state);
    expectReadAtTheNextStart(program, saves);
}

// Memory runs out at each allocation in turn of the first commit after the folder was removed, and made again or put
// back with a file older than the program's, or after another program put one file back older or emptied it. That
// commit fails, or writes every file; either way the next one leaves every file there as the program has it.
TEST_F(WritableFolderTest, MemoryThatRunsOutAsTheFolderIsTakenAgainLosesNoFile) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path copy = disk.path() / "copy";
    log.allowError("memory ran out");
    const std::vector<std::pair<const char*, std::string>> ways{
        {"removed", fmt::format("rm -r '{}'", saves.string())},
        {"put back older", fmt::format("rm -r '{0}' && cp -a '{1}' '{0}'", saves.string(), copy.string())},
        {"one file put back older",
         fmt::format("cp '{1}/\\b.xml' '{0}/b.new' && mv '{0}/b.new' '{0}/\\b.xml'", saves.string(), copy.string())},
        {"one file emptied", fmt::format("truncate -s 0 '{}/\\b.xml'", saves.string())},
    };
    for (const auto& [what, command] : ways) {
        bool isRefused = true;
        std::size_t point = 0;
        for (; isRefused; ++point) {
            SCOPED_TRACE(testing::Message() << what << ", allocation " << point);
            for (const auto& path : {saves, copy}) std::filesystem::remove_all(path);
            std::optional<Program> program(std::in_place, saves);
            std::filesystem::copy(saves, copy);
            program->play("\\b.xml", "b, second");
            ASSERT_EQ(std::system(command.c_str()), 0);
            {
                fakes::SystemFaults memory(disk.path());
                {
                    const WritableFolder::Change change(program->folder);
                    program->folder.replace("\\a.xml", program->state["\\a.xml"] = "a, after");
                    memory.refuseAllocation(point);
                }
                isRefused = memory.hasRefusedAllocation();
            }
            EXPECT_TRUE(program->folder.commit());
            EXPECT_EQ(filesIn(saves), program->state);
            expectReadAtTheNextStart(program, saves);
        }
        EXPECT_GT(point, 10U) << "the commit hardly allocates";
    }
}

/// How many lines of the log name the file.
long linesNaming(const fakes::LogCapture& log, const std::string& name) {
    return std::ranges::count_if(log.lines(),
                                 [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

// Another program replaces a file while the program plays, as a sync client or a backup tool does: it renames an older
// copy over it, empties it, writes older content over it in place and puts its time back, copies an older one over it
// in place, or removes it. The next commit, with nothing new of its own to write, writes it again whole and says so
// once; the one after writes nothing, and a start reads every file as the program has it.
TEST_F(WritableFolderTest, AFileThatAnotherProgramReplacesIsWrittenAgainByTheNextCommit) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::string file = (saves / "\\b.xml").string();
    const std::string older = (disk.path() / "older").string();
    const std::vector<std::pair<const char*, std::string>> cases{
        {"an older copy renamed over it", fmt::format("cp '{1}' '{0}.new' && mv '{0}.new' '{0}'", file, older)},
        {"emptied", fmt::format("truncate -s 0 '{}'", file)},
        {"written over in place, its time put back",
         fmt::format("cp -p '{0}' '{0}.time' && dd if='{1}' of='{0}' conv=notrunc status=none && "
                     "touch -r '{0}.time' '{0}' && rm '{0}.time'",
                     file, older)},
        {"an older copy put over it in place", fmt::format("cp -a '{1}' '{0}'", file, older)},
        {"removed", fmt::format("rm '{}'", file)},
    };
    for (const auto& [what, command] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saves);
        std::optional<Program> program(std::in_place, saves);
        std::filesystem::copy_file(file, older, std::filesystem::copy_options::overwrite_existing);
        program->play("\\b.xml", "b, other");  // as long as the first
        program->outcomes.clear();
        ASSERT_EQ(std::system(command.c_str()), 0);
        log.clear();

        EXPECT_TRUE(program->folder.commit());
        EXPECT_THAT(program->outcomes, ElementsAre(Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_EQ(linesNaming(log, "\\b.xml"), 1);
        EXPECT_TRUE(program->folder.commit());
        EXPECT_EQ(program->outcomes.size(), 1U) << "written again with nothing changed";
        expectReadAtTheNextStart(program, saves);
    }
}

// The files that a start reads are known by what it read: nothing is written again while they stand as they were, and
// one that another program then replaces is written again with what was read. A later read, as a change of language
// makes, changes nothing of that.
TEST_F(WritableFolderTest, AFileIsKnownByWhatTheStartReadOfItUntilItIsWritten) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::map<std::string, std::string> state;
    {
        const Program first(saves);
        state = first.state;
    }
    WritableFolder again(saves, isOwn);
    for (auto& [name, content] : state) content = again.read(name).value();
    std::vector<WritableFolder::Outcome> outcomes;
    again.setRemaker([&](std::string_view name) { again.replace(name, state.at(std::string(name))); });
    again.setFileLister([&] {
        std::vector<std::string> names;
        for (const auto& file : state) names.push_back(file.first);
        return names;
    });
    again.setCommitListener([&](WritableFolder::Outcome outcome) { outcomes.push_back(outcome); });
    EXPECT_TRUE(again.commit());
    EXPECT_THAT(outcomes, testing::IsEmpty()) << "a file that was read as it stands was written again";

    disk.write("saves/theirs", "theirs");
    std::filesystem::rename(saves / "theirs", saves / "\\a.xml");
    EXPECT_EQ(again.read("\\a.xml"), "theirs");
    EXPECT_TRUE(again.commit());
    EXPECT_THAT(outcomes, ElementsAre(WritableFolder::Outcome::Written));
    EXPECT_EQ(filesIn(saves), state);
}

// `.in-use` is removed, replaced by a copy or emptied while the program plays, alone or with every other file. The next
// commit makes it again, holds it and marks it: an earlier version is kept out, and the folder, moved to another disk
// and back, or put back as a copy, is still known as this run's.
TEST_F(WritableFolderTest, ALockFileRemovedOrReplacedInPlayIsMadeAgainHeldAndMarked) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path copy = disk.path() / "copy";
    const std::string lock = (saves / lockFile).string();
    const fakes::TemporaryFolder another(disk.path());
    const std::vector<std::pair<const char*, std::string>> cases{
        {"removed", fmt::format("rm '{}'", lock)},
        {"removed with every other file", fmt::format("find '{}' -mindepth 1 -delete", saves.string())},
        {"replaced by a copy", fmt::format("cp '{0}' '{0}.new' && mv '{0}.new' '{0}'", lock)},
        {"emptied", fmt::format("truncate -s 0 '{}'", lock)},
    };
    const std::string moveAwayAndBack =
        another.path().empty()
            ? fmt::format("cp -a '{0}' '{1}' && rm -r '{0}' && cp -a '{1}' '{0}'", saves.string(), copy.string())
            : fmt::format("mv '{0}' '{1}/back' && mv '{1}/back' '{0}'", saves.string(), another.path().string());
    for (const auto& [what, command] : cases) {
        SCOPED_TRACE(what);
        for (const auto& path : {saves, copy}) std::filesystem::remove_all(path);
        std::optional<Program> program(std::in_place, saves);
        ASSERT_EQ(std::system(command.c_str()), 0);

        program->play("\\a.xml", what);
        EXPECT_THAT(disk.read("saves/" + std::string(lockFile)), IsMark());
        EXPECT_TRUE(keepsOut(saves));
        ASSERT_EQ(std::system(moveAwayAndBack.c_str()), 0);
        program->play("\\b.xml", what);
        EXPECT_THAT(program->outcomes, ElementsAre(Written, Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_TRUE(keepsOut(saves));
        expectReadAtTheNextStart(program, saves);
    }
}

// A backup of the folder, copied beside it in play, is renamed into its place once the folder has been renamed away. It
// holds this run's mark, and no program holds it: the next commit takes it and writes the whole game there, and the
// folder renamed away is let go of.
TEST_F(WritableFolderTest, ItsOwnFolderSwappedInByARenameIsTakenWhileTheOneHeldStandsElsewhere) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path backup = disk.path() / "backup";
    const std::filesystem::path old = disk.path() / "old";
    std::optional<Program> program(std::in_place, saves);
    ASSERT_EQ(std::system(fmt::format("cp -a '{}' '{}'", saves.string(), backup.string()).c_str()), 0);
    disk.write("backup/.unfinished-write-caught", "half");
    program->play("\\b.xml", "b, second");
    ASSERT_EQ(
        std::system(
            fmt::format("mv '{0}' '{1}' && mv '{2}' '{0}'", saves.string(), old.string(), backup.string()).c_str()),
        0);

    program->play("\\a.xml", "a, after");
    EXPECT_THAT(program->outcomes, ElementsAre(Written, Written));
    EXPECT_EQ(filesIn(saves), program->state) << "the temporary that the backup caught is left";
    EXPECT_TRUE(keepsOut(saves));
    Copy onTheOldOne([&](const Copy::Pause&) { const WritableFolder theirs(old, isOwn); });
    EXPECT_TRUE(onTheOldOne.endsWell()) << "the folder renamed away is still held";
    expectReadAtTheNextStart(program, saves);
}

// The folder is removed, and a copy of it taken in this run is put back with a temporary that the copy caught. What
// keeps it from being this run's leaves it alone, every file in it as it was put back, and fails each commit: its
// `.in-use` emptied, or holding only part of the mark, or another program that holds the folder or its `.in-use`. Once
// that has passed, the next commit takes it, removes the temporary and writes every file there.
TEST_F(WritableFolderTest, AFolderPutBackIsTakenOnlyWhenItHoldsThisRunsMarkAndNoProgramHoldsIt) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path copy = disk.path() / "copy";
    const std::string lock = "saves/" + std::string(lockFile);
    log.expectError("it was removed");
    struct Case {
        const char* what;
        std::function<void(std::optional<Copy>& holder)> spoil;
    };
    const auto hold = [&](std::optional<Copy>& holder, std::function<bool()> take) {
        holder.emplace([take = std::move(take)](const Copy::Pause& pause) {
            if (!take()) _exit(4);
            pause();
        });
        holder->waitForPause();
    };
    const std::vector<Case> cases{
        {"its .in-use emptied", [&](auto&) { disk.write(lock, ""); }},
        {"its .in-use holding part of the mark", [&](auto&) { disk.write(lock, disk.read(lock).substr(0, 16)); }},
        {"its folder held by another program",
         [&](auto& holder) {
             hold(holder, [&] {
                 const int folder = open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                 return folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) == 0;
             });
         }},
        {"its .in-use held by another program",
         [&](auto& holder) { hold(holder, [&] { return holdLockFileAsBefore(saves); }); }},
    };
    const auto whatIsThere = [&] {
        std::map<std::string, std::string> there = filesIn(saves);
        there[lockFile] = disk.read(lock);
        return there;
    };
    for (const Case& spoiling : cases) {
        SCOPED_TRACE(spoiling.what);
        for (const auto& path : {saves, copy}) std::filesystem::remove_all(path);
        std::optional<Program> program(std::in_place, saves);
        std::filesystem::copy(saves, copy);
        disk.write("copy/.unfinished-write-caught", "half");
        const std::string mark = disk.read(lock);
        program->play("\\b.xml", "b, second");
        ASSERT_EQ(std::system(fmt::format("rm -r '{0}' && cp -a '{1}' '{0}'", saves.string(), copy.string()).c_str()),
                  0);
        {
            std::optional<Copy> holder;
            spoiling.spoil(holder);
            const std::map<std::string, std::string> before = whatIsThere();
            program->play("\\a.xml", "a, after");
            EXPECT_EQ(program->outcomes.back(), TakenByAnotherCopy);
            EXPECT_EQ(whatIsThere(), before);
            if (holder) {
                holder->goOn();
                EXPECT_TRUE(holder->endsWell());
            }
        }
        disk.write(lock, mark);
        program->play("\\c.xml", "c, after");
        EXPECT_EQ(program->outcomes.back(), Written);
        EXPECT_EQ(filesIn(saves), program->state);
        expectReadAtTheNextStart(program, saves);
    }
}

// A copy of the folder comes back in two steps, as `cp -a` or a move from another disk brings it: the folder and its
// `.in-use` first, which the next commit takes, and then the older files, over the ones that the commit wrote. The
// commit after writes them again.
TEST_F(WritableFolderTest, TheOlderFilesOfACopyThatComesBackAfterItsLockFileAreWrittenAgain) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path copy = disk.path() / "copy";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::copy(saves, copy);
    program->play("\\b.xml", "b, second");
    std::filesystem::remove_all(saves);
    std::filesystem::create_directory(saves);
    std::filesystem::copy_file(copy / lockFile, saves / lockFile);

    program->play("\\a.xml", "a, after");
    EXPECT_EQ(filesIn(saves), program->state);
    ASSERT_EQ(std::system(fmt::format("cp -a '{}/.' '{}'", copy.string(), saves.string()).c_str()), 0);
    EXPECT_TRUE(program->folder.commit());
    EXPECT_THAT(program->outcomes, ElementsAre(Written, Written, Written));
    EXPECT_EQ(filesIn(saves), program->state);
    EXPECT_TRUE(keepsOut(saves));
    expectReadAtTheNextStart(program, saves);
}

// On a folder shared over the network, one that another machine removed is stale to this one: the next commit makes it
// again, as it does a folder removed here.
TEST_F(WritableFolderTest, AFolderThatIsStaleAsAnotherMachineRemovedItIsMadeAgain) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::remove_all(saves);
    {
        fakes::SystemFaults faults(disk.path());
        faults.failFolderStatus(1, ESTALE);
        program->play("\\a.xml", "a, after");
    }
    EXPECT_THAT(program->outcomes, ElementsAre(WritableFolder::Outcome::Written));
    EXPECT_EQ(filesIn(saves), program->state);
    expectReadAtTheNextStart(program, saves);
}

// A file is owed for what stands in its place, and the program finds that it reads as what it holds: a link to a copy
// outside the folder, as a user leaves who keeps the file in a synced folder; a second name given to it, or its mode
// changed; or another file renamed over it as it is made again. The next commit writes it all the same, whole, as a
// regular file of the folder, and says what it saw; the copy outside is never written through, and what another
// program then brings there changes nothing of the game.
TEST_F(WritableFolderTest, AFileOwedForWhatStandsInItsPlaceIsWrittenWholeEvenWhenItReadsTheSame) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path file = saves / "\\b.xml";
    const std::filesystem::path outside = disk.path() / "synced";
    struct Case {
        const char* what;
        std::function<void(WritableFolder& folder)> change;
        /// What the log says of the file.
        const char* said;
        /// Done as the file is made again, once it has been read.
        std::function<void()> asItIsRemade;
    };
    const std::vector<Case> cases{
        {"a link to a copy outside the folder",
         [&](WritableFolder&) {
             std::filesystem::rename(file, outside);
             std::filesystem::create_symlink(outside, file);
         },
         "not a regular file",
         {}},
        {"a link to a copy outside the folder, as the program owes it",
         [&](WritableFolder& folder) {
             folder.owe("\\b.xml");
             std::filesystem::rename(file, outside);
             std::filesystem::create_symlink(outside, file);
         },
         "not a regular file",
         {}},
        {"a second name given to it",
         [&](WritableFolder&) { std::filesystem::create_hard_link(file, outside); },
         "metadata",
         {}},
        {"its mode changed",
         [&](WritableFolder&) { std::filesystem::permissions(file, std::filesystem::perms::owner_read); },
         "metadata",
         {}},
        {"another file renamed over it as it is made again",
         [&](WritableFolder&) { std::filesystem::permissions(file, std::filesystem::perms::owner_all); }, "metadata",
         [&] {
             disk.write("saves/theirs", "b, theirs");
             std::filesystem::rename(saves / "theirs", file);
         }},
    };
    for (const Case& changing : cases) {
        SCOPED_TRACE(changing.what);
        for (const auto& path : {saves, outside}) std::filesystem::remove_all(path);
        std::optional<Program> program(std::in_place, saves, Remaking::Settles);
        if (changing.asItIsRemade) {
            program->folder.setRemaker([&](std::string_view name) {
                const std::string& content = program->state.at(std::string(name));
                ASSERT_EQ(program->folder.read(name), content);
                changing.asItIsRemade();
                program->folder.settle(name, content);
            });
        }
        changing.change(program->folder);
        log.clear();

        EXPECT_TRUE(program->folder.commit());
        EXPECT_THAT(program->outcomes, ElementsAre(Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(linesNaming(log, "\\b.xml"), 1);
        EXPECT_TRUE(log.contains(changing.said)) << testing::PrintToString(log.lines());

        // What another program brings outside the folder is none of the game's.
        if (std::filesystem::exists(outside)) {
            EXPECT_EQ(disk.read("synced"), "b, first") << "written through";
            disk.write("synced", "b, older");
        }
        EXPECT_TRUE(program->folder.commit());
        EXPECT_EQ(program->outcomes.size(), 1U) << "written again with nothing changed";
        expectReadAtTheNextStart(program, saves);
    }
}

// A link stands in the place of a file as the program starts, to a copy in a synced folder: the start reads the file
// through it, and the first commit replaces it with the file itself, whatever the synced folder brings then.
TEST_F(WritableFolderTest, ALinkThatTheStartReadsAFileThroughIsReplacedByTheFileAtTheFirstCommit) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path outside = disk.path() / "synced";
    const std::map<std::string, std::string> state = Program(saves).state;
    std::filesystem::rename(saves / "\\b.xml", outside);
    std::filesystem::create_symlink(outside, saves / "\\b.xml");

    std::optional<WritableFolder> again(std::in_place, saves, isOwn);
    for (const auto& [name, content] : state) EXPECT_EQ(again->read(name), content) << name;
    std::vector<WritableFolder::Outcome> outcomes;
    again->setRemaker([&](std::string_view name) {
        const std::string& content = state.at(std::string(name));
        ASSERT_EQ(again->read(name), content);
        again->settle(name, content);
    });
    again->setFileLister([&] {
        std::vector<std::string> names;
        for (const auto& file : state) names.push_back(file.first);
        return names;
    });
    again->setCommitListener([&](WritableFolder::Outcome outcome) { outcomes.push_back(outcome); });
    EXPECT_TRUE(again->commit());
    EXPECT_THAT(outcomes, ElementsAre(WritableFolder::Outcome::Written));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(saves / "\\b.xml")));
    EXPECT_EQ(filesIn(saves), state);

    disk.write("synced", "b, older");
    EXPECT_TRUE(again->commit());
    EXPECT_EQ(outcomes.size(), 1U);
    again.reset();
    const WritableFolder next(saves, isOwn);
    for (const auto& [name, content] : state) EXPECT_EQ(next.read(name), content) << name;
}

// A copy of the folder made with hard links in play, as snapshot tools make it, comes to the path: renamed into the
// place of the folder held, or put back once that was removed. Its `.in-use` is the very file that this run holds: the
// copy is taken, its `.in-use` is made again there as a file of its own, held and marked, and every file is written
// there. The folder before is let go of, and keeps what it held.
TEST_F(WritableFolderTest, AHardLinkedCopyOfTheFolderIsThisRunsOwn) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path snapshot = disk.path() / "snapshot";
    const std::filesystem::path old = disk.path() / "old";
    const std::vector<std::pair<const char*, std::string>> ways{
        {"renamed into its place, the folder renamed away",
         fmt::format("mv '{0}' '{2}' && mv '{1}' '{0}'", saves.string(), snapshot.string(), old.string())},
        {"put back once the folder was removed",
         fmt::format("rm -r '{0}' && mv '{1}' '{0}'", saves.string(), snapshot.string())},
    };
    for (const auto& [what, command] : ways) {
        SCOPED_TRACE(what);
        for (const auto& path : {saves, snapshot, old}) std::filesystem::remove_all(path);
        std::optional<Program> program(std::in_place, saves, Remaking::Settles);
        ASSERT_EQ(std::system(fmt::format("cp -al '{}' '{}'", saves.string(), snapshot.string()).c_str()), 0);
        program->play("\\b.xml", "b, second");
        const std::map<std::string, std::string> before = filesIn(saves);
        ASSERT_EQ(std::system(command.c_str()), 0);

        program->play("\\a.xml", "a, after");
        EXPECT_THAT(program->outcomes, ElementsAre(Written, Written));
        EXPECT_EQ(filesIn(saves), program->state);
        EXPECT_THAT(disk.read("saves/" + std::string(lockFile)), IsMark());
        EXPECT_EQ(std::filesystem::hard_link_count(saves / lockFile), 1U) << ".in-use is shared still";
        EXPECT_TRUE(keepsOut(saves));
        if (std::filesystem::exists(old)) {
            EXPECT_EQ(filesIn(old), before);
            Copy onTheOldOne([&](const Copy::Pause&) { const WritableFolder theirs(old, isOwn); });
            EXPECT_TRUE(onTheOldOne.endsWell()) << "the folder renamed away is still held";
        }
        program->play("\\c.xml", "c, after");
        EXPECT_EQ(program->outcomes.back(), Written);
        expectReadAtTheNextStart(program, saves);
    }
}

// The disk is full as the program starts in a new folder, so that its mark cannot be written in `.in-use`. The next
// commit that can writes it, and the folder, moved away and back, is still known as this run's.
TEST_F(WritableFolderTest, AMarkThatCouldNotBeWrittenAsTheProgramStartedIsWrittenByTheNextCommitThatCan) {
    using enum WritableFolder::Outcome;
    fakes::SmallDisk small;
    if (!small.isOwnFileSystem()) GTEST_SKIP() << "Only a file system of its own can be filled";
    const std::filesystem::path saves = small.path() / "saves";
    const std::filesystem::path copy = small.path() / "copy";
    log.expectError("No space left");
    small.leaveNoRoomForContent();
    std::optional<Program> program(std::in_place, saves);
    EXPECT_TRUE(log.contains("Cannot mark"));
    EXPECT_EQ(std::filesystem::file_size(saves / lockFile), 0U);
    program->play("\\a.xml", "a, on a full disk");
    small.makeRoom();

    program->play("\\b.xml", "b, once there is room");
    EXPECT_THAT(program->outcomes, ElementsAre(OutOfRoom, Written));
    EXPECT_THAT(contentOf(saves / lockFile), IsMark());
    ASSERT_EQ(
        std::system(
            fmt::format("cp -a '{0}' '{1}' && rm -r '{0}' && mv '{1}' '{0}'", saves.string(), copy.string()).c_str()),
        0);
    program->play("\\c.xml", "c, moved away and back");
    EXPECT_EQ(program->outcomes.back(), Written);
    EXPECT_EQ(filesIn(saves), program->state);
    EXPECT_TRUE(keepsOut(saves));
    expectReadAtTheNextStart(program, saves);
}

// While the folder held stands elsewhere, another copy's folder stands at the path: each commit looks at its mark
// before it holds anything there, so that a copy that starts on it then is let in.
TEST_F(WritableFolderTest, AFolderAtThePathIsHeldOnlyOnceItsMarkIsThisRuns) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path moved = disk.path() / "moved";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::rename(saves, moved);
    Copy another([&](const Copy::Pause&) { WritableFolder theirs(saves, isOwn); });
    ASSERT_TRUE(another.endsWell());

    std::optional<Copy> starting;
    {
        fakes::SystemFaults faults(disk.path());
        faults.whenAFileIsOpened(lockFile, [&] {
            starting.emplace([&](const Copy::Pause&) { WritableFolder theirs(saves, isOwn); });
            EXPECT_TRUE(starting->endsWell()) << "the copy that started as the mark was read was kept out";
        });
        program->play("\\a.xml", "a, after");
    }
    EXPECT_EQ(program->outcomes.back(), WritableFolder::Outcome::Written);
    EXPECT_EQ(filesIn(moved), program->state);
    program->play("\\b.xml", "b, after");
    expectReadAtTheNextStart(program, moved);
}

// Once the folder held has moved from the path that the program started from, the log names each file by that path
// still, and says that the folder has since moved.
TEST_F(WritableFolderTest, TheLogSaysWhenTheFolderOfAFileItNamesHasMoved) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path moved = disk.path() / "moved";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::rename(saves, moved);
    std::filesystem::remove(moved / "\\b.xml");
    log.clear();
    EXPECT_TRUE(program->folder.commit());
    EXPECT_EQ(filesIn(moved), program->state);
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [&](const std::string& line) {
                                        return line.find((saves / "\\b.xml").string()) != std::string::npos &&
                                               line.find("since moved") != std::string::npos;
                                    }),
              1)
        << testing::PrintToString(lines);

    // A path that is a link to the folder, as it may be from the start, is no move.
    const std::filesystem::path link = disk.path() / "link";
    program.reset();
    std::filesystem::create_directory_symlink(moved, link);
    program.emplace(link);
    std::filesystem::remove(moved / "\\b.xml");
    log.clear();
    EXPECT_TRUE(program->folder.commit());
    EXPECT_EQ(filesIn(moved), program->state);
    EXPECT_TRUE(log.contains((link / "\\b.xml").string() + " was removed"));
    EXPECT_FALSE(log.contains("since moved")) << testing::PrintToString(log.lines());
}

// The folder is removed, and something else stands at the path as the folder is made again, to be gone before it is
// looked at: the path is judged again, and the folder made there.
TEST_F(WritableFolderTest, APathFreedAsTheFolderIsMadeAgainIsTriedAgain) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::remove_all(saves);
    disk.write("saves", "in the way for a moment");
    {
        fakes::SystemFaults faults(disk.path());
        faults.whenAFolderCannotBeMade([&] { std::filesystem::remove(saves); });
        program->play("\\a.xml", "a, after");
    }
    EXPECT_THAT(program->outcomes, ElementsAre(WritableFolder::Outcome::Written));
    EXPECT_EQ(filesIn(saves), program->state);
    expectReadAtTheNextStart(program, saves);
}

// A folder made again could be neither taken nor removed, and is moved away; the run's own folder is put back and
// taken. Once that is removed in its turn and the folder made before comes back, empty, it is only an empty folder,
// and is left alone.
TEST_F(WritableFolderTest, AFolderMadeAndLeftIsForgottenOnceAnotherIsTaken) {
    using enum WritableFolder::Outcome;
    const std::filesystem::path saves = disk.path() / "saves";
    const std::filesystem::path made = disk.path() / "made";
    const std::filesystem::path copy = disk.path() / "copy";
    log.expectError("it was removed");
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::copy(saves, copy);
    std::filesystem::remove_all(saves);
    {
        fakes::SystemFaults faults(disk.path());
        faults.failLock(lockFile, ENOLCK, [&] { disk.write("saves/keeps it", ""); });
        program->play("\\a.xml", "a, while it cannot be taken");
    }
    EXPECT_EQ(program->outcomes.back(), Failed);
    std::filesystem::rename(saves, made);
    std::filesystem::rename(copy, saves);
    program->play("\\b.xml", "b, in the copy put back");
    EXPECT_EQ(program->outcomes.back(), Written);

    std::filesystem::remove_all(saves);
    std::filesystem::remove(made / "keeps it");
    std::filesystem::rename(made, saves);
    program->play("\\c.xml", "c, beside an empty folder");
    EXPECT_EQ(program->outcomes.back(), Failed);
    EXPECT_THAT(disk.fileNames("saves"), testing::IsEmpty());

    std::filesystem::remove_all(saves);
    program->play("\\c.xml", "c, last");
    EXPECT_EQ(program->outcomes.back(), Written);
    EXPECT_EQ(filesIn(saves), program->state);
    expectReadAtTheNextStart(program, saves);
}

// The start's open of `.in-use` is cut short by a signal, as one on a folder shared over the network may be: it is made
// again, as every other call is.
TEST_F(WritableFolderTest, AnOpenOfTheLockFileThatASignalCutsShortIsMadeAgain) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::filesystem::create_directory(saves);
    Copy starting([&](const Copy::Pause&) {
        alarm(5);  // Should the start never end.
        fakes::SystemFaults faults(saves);
        faults.failOpen(lockFile, EINTR);
        const WritableFolder started(saves, isOwn);
    });
    EXPECT_TRUE(starting.endsWell());
}

// Another program adds to a file just as the start has read it to its end, as a sync client writing in place does. The
// folder knows the file by what it was as it was read, so that the next commit writes again what the program read.
TEST_F(WritableFolderTest, AWriteThatComesAsAReadEndsIsWrittenOverByTheNextCommit) {
    const std::filesystem::path saves = disk.path() / "saves";
    const std::map<std::string, std::string> state = Program(saves).state;
    std::optional<WritableFolder> again(std::in_place, saves, isOwn);
    again->setFileLister([] { return std::vector<std::string>{"\\a.xml"}; });
    again->setRemaker([&](std::string_view name) { again->replace(name, state.at(std::string(name))); });
    {
        fakes::SystemFaults faults(saves);
        faults.whenAFileIsReadToItsEnd("\\a.xml", [&] {
            std::ofstream(saves / "\\a.xml", std::ios::binary | std::ios::app) << ", and more from elsewhere";
        });
        EXPECT_EQ(again->read("\\a.xml"), "a, first");
    }
    EXPECT_TRUE(again->commit());
    EXPECT_EQ(contentOf(saves / "\\a.xml"), "a, first") << testing::PrintToString(log.lines());
    EXPECT_TRUE(again->replace("\\b.xml", "b, after"));
    again.emplace(saves, isOwn);
    EXPECT_EQ(again->read("\\a.xml"), "a, first");
    EXPECT_EQ(again->read("\\b.xml"), "b, after");
}

// `.in-use` is removed in play, and an earlier version makes and holds one of its own before the next commit, and then
// writes in it. This run shares the folder with it from then on, and neither marks nor makes again a lock that it does
// not hold, nor says that it did.
TEST_F(WritableFolderTest, ALockFileThatAnEarlierVersionHoldsIsNeitherMarkedNorMadeAgain) {
    const std::filesystem::path saves = disk.path() / "saves";
    std::optional<Program> program(std::in_place, saves);
    std::filesystem::remove(saves / lockFile);
    Copy earlier([&](const Copy::Pause& pause) {
        if (!holdLockFileAsBefore(saves)) _exit(4);
        pause();
    });
    earlier.waitForPause();
    program->play("\\a.xml", "a, shared");
    EXPECT_TRUE(log.contains("held by another program"));
    disk.write("saves/" + std::string(lockFile), "the earlier version's own words");
    program->play("\\b.xml", "b, shared still");
    log.clear();
    program->play("\\c.xml", "c, shared still");
    EXPECT_EQ(disk.read("saves/" + std::string(lockFile)), "the earlier version's own words");
    EXPECT_FALSE(log.contains("again")) << testing::PrintToString(log.lines());
    EXPECT_EQ(filesIn(saves), program->state);
    earlier.goOn();
    EXPECT_TRUE(earlier.endsWell());
    program->play("\\a.xml", "a, alone again");
    expectReadAtTheNextStart(program, saves);
}

// Memory runs out in a change, and is short still as the change ends: the change ends quietly, and the program goes on.
TEST_F(WritableFolderTest, AChangeThatMemoryRunningOutCutsShortEndsQuietlyWhileMemoryIsShort) {
    const std::filesystem::path saves = disk.path() / "a folder with a name long enough to be kept on the heap";
    Copy playing([&](const Copy::Pause&) {
        WritableFolder theirs(saves, isOwn);
        try {
            fakes::SystemFaults faults(saves);
            const WritableFolder::Change change(theirs);
            theirs.replace("\\a.xml", "a");
            faults.refuseAllocation(0);
            throw std::bad_alloc();
        } catch (const std::bad_alloc&) {
        }
    });
    EXPECT_TRUE(playing.endsWell());
}

// A folder stands where a file of a change of two is to go: it is set aside before the journal is written, so that
// memory that runs out anywhere in the commit never leaves the journal standing.
TEST_F(WritableFolderTest, NothingAllocatesOnceTheJournalStandsThoughAFolderIsInAFilesPlace) {
    log.allowError("Cannot");
    std::vector<std::size_t> pointsLeavingTheJournal;
    bool isRefused = true;
    for (std::size_t point = 0; isRefused; ++point) {
        std::filesystem::remove(disk.path() / other);
        std::filesystem::create_directory(disk.path() / other);
        {
            const WritableFolder::Change change(folder);
            folder.replace(save, "a");
            folder.replace(other, "b");
            fakes::SystemFaults memory(disk.path());
            memory.refuseAllocation(point);
            folder.commit();
            isRefused = memory.hasRefusedAllocation();
        }
        if (isRefused && std::filesystem::exists(disk.path() / ".change")) pointsLeavingTheJournal.push_back(point);
        ASSERT_TRUE(folder.commit());
        EXPECT_EQ(disk.read(other), "b");
        for (const std::string& name : disk.fileNames())
            if (name.find(".damaged-") != std::string::npos) std::filesystem::remove_all(disk.path() / name);
    }
    EXPECT_THAT(pointsLeavingTheJournal, testing::IsEmpty());
}
}  // namespace
}  // namespace engine
