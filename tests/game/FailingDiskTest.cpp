#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <ostream>

#include <sys/wait.h>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "core/state/BuildingKind.h"
#include "tests/game/Farmer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SystemFaults.h"

namespace velkandrum {
namespace {

constexpr int coop = BuildingKind::henCoop;

/// What buying a hen coop changes, in three files: the balance, the map and the building kinds.
struct Purchase {
    int balance = 0;
    long onTheMap = 0;
    int counted = 0;

    bool operator==(const Purchase&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Purchase& purchase) {
    return stream << "balance " << purchase.balance << ", " << purchase.onTheMap << " on the map, " << purchase.counted
                  << " counted";
}

/// A way for the disk to fail, set on the faults.
using Fault = std::function<void(fakes::SystemFaults&)>;

class FailingDisk : public GameTest {
protected:
    FailingDisk() {
        game.enterTown({.level = 10, .gold = 50'000});
        before = now();
        const int price = game.player().houses.find(coop)->pricem;
        after = {before.balance - price, before.onTheMap + 1, before.counted + 1};
        EXPECT_GT(price, 0);
    }

    Purchase now() const {
        const HouseObjectOpen& kind = *game.player().houses.find(coop);
        return {game.character().balance(kind.currency()),
                std::ranges::count(game.player().tiles, coop, [](const auto& cell) { return cell->id; }),
                kind.countexist};
    }

    std::string nameOf(SaveKind kind) const { return saveNameOf(kind, game.character().id); }

    /// Buys one in a copy of the game while the disk fails as `fault` says, then has `end` end that copy; gives what
    /// the next start finds.
    Purchase buyInACopy(const Fault& fault, const std::function<void()>& end) {
        Farmer(game).beginPlacing(coop);
        const pid_t copy = fakes::forkChild();
        if (copy == 0) {
            fakes::SystemFaults faults(game.outside.saves.path());
            fault(faults);
            game.tapButton(frames::placeButton);
            if (!game.shows(Text::ProgressNotSaved)) _exit(1);
            end();
            _exit(0);
        }
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        return startAgain();
    }

    /// Another copy of the game starts on the saves' path, enters a town of that balance, and ends.
    void playInAnotherCopy(int gold) {
        const pid_t second = fakes::forkChild();
        if (second == 0) {
            game.crash();
            game.enterTown({.gold = gold});
            game.quit();
            _exit(0);
        }
        int status = 0;
        waitpid(second, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    /// As the next start after a kill finds it.
    Purchase startAgain() {
        game.crash();
        game.start();
        game.tapButton(frames::playButton);
        return now();
    }

    /// Saves the town as it was before the purchase.
    void takeBack() {
        game.quit();
        game.enterTown({.gold = before.balance, .prepare = [&](PlayerClass& player) {
                            player.houses.find(coop)->countexist = before.counted;
                            std::erase_if(player.tiles, [](const auto& cell) { return cell->id == coop; });
                        }});
        ASSERT_EQ(now(), before);
    }

    std::vector<std::string> filesOnTheDisk() const {
        std::vector<std::string> files;
        for (const SaveKind kind : {SaveKind::Characters, SaveKind::BuildingKinds, SaveKind::Tiles})
            files.push_back(game.savedFile(kind));
        return files;
    }

    Purchase before;
    Purchase after;
};

TEST_F(FailingDisk, APurchaseOneOfWhoseFilesCannotBeMadeWaitsWholeForIt) {
    for (const SaveKind kind : {SaveKind::Characters, SaveKind::BuildingKinds, SaveKind::Tiles}) {
        const std::vector<std::pair<const char*, Fault>> faults{
            {"memory runs out for the buffer", [&](fakes::SystemFaults& disk) { disk.starveReads(nameOf(kind)); }},
            {"the read fails", [&](fakes::SystemFaults& disk) { disk.failReads(nameOf(kind)); }},
        };
        for (const auto& [what, fault] : faults) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << ": " << what);
            game.outside.log.allowError(nameOf(kind));
            game.outside.log.allowError("Cannot write");
            EXPECT_EQ(buyInACopy(fault, [] { std::raise(SIGKILL); }), before);

            // While the file cannot be made, a change that commits alone carries none of the purchase.
            Farmer(game).beginPlacing(coop);
            const std::vector<std::string> older = filesOnTheDisk();
            {
                fakes::SystemFaults disk(game.outside.saves.path());
                fault(disk);
                game.tapButton(frames::placeButton);
                EXPECT_TRUE(game.shows(Text::ProgressNotSaved));
                AppDelegate::reportPurchase(3);
                game.wait(0.05F);
            }
            EXPECT_EQ(filesOnTheDisk(), older);
            // The next commit makes the file afresh and carries the whole of it.
            AppDelegate::reportPurchase(3);
            game.wait(0.05F);
            EXPECT_EQ(startAgain(), after);
            takeBack();
        }
    }
}

// The fault lasts an instant, while the town saves files that have not changed since it came in: each file is made
// again as it was, and what is played after it reaches the disk.
TEST_F(FailingDisk, WhatIsPlayedAfterAFaultThatHasPassedIsKept) {
    game.outside.log.allowError("was not saved");
    game.outside.log.allowError("Cannot write");
    // The files that the town saves as it is left.
    for (const Code code : saveCodes()) {
        const SaveKind kind = *saveKindOf(code);
        const std::vector<std::pair<const char*, Fault>> faults{
            {"memory runs out for the buffer", [&](fakes::SystemFaults& disk) { disk.starveReads(nameOf(kind)); }},
            {"the read fails", [&](fakes::SystemFaults& disk) { disk.failReads(nameOf(kind)); }},
        };
        for (const auto& [what, fault] : faults) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << ": " << what);
            game.wait(5);  // until any earlier notice has gone
            {
                fakes::SystemFaults disk(game.outside.saves.path());
                fault(disk);
                game.pressBack();
                EXPECT_GT(disk.failedReads(), 0);
            }
            game.tapButton(frames::playButton);
            Farmer(game).beginPlacing(coop);
            game.tapButton(frames::placeButton);
            const int bars = game.character().money;
            AppDelegate::reportPurchase(3);
            game.wait(0.05F);
            const int barsAfter = game.character().money;
            EXPECT_GT(barsAfter, bars);

            game.quit();
            EXPECT_EQ(startAgain(), after);
            EXPECT_EQ(game.character().money, barsAfter);
            takeBack();
        }
    }
}

// Memory that runs out in the middle of a step ends the game, in good order or by a kill. What the step had saved until
// then, and what the end would save of the half-changed state, stays off the disk.
TEST_F(FailingDisk, AStepThatAnExceptionCutsShortLeavesTheDiskAsItWas) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(testing::Message() << "killed " << isKilled);
        const pid_t copy = fakes::forkChild();
        if (copy == 0) {
            // The first file of a purchase is saved, then memory runs out before the others are.
            game.outside.mainQueue.post([&] {
                game.character().gold = after.balance;
                game.root().saveData(game.player().characters);
                throw std::bad_alloc();
            });
            try {
                game.wait(0.05F);
            } catch (const std::bad_alloc&) {
                if (isKilled) std::raise(SIGKILL);
                game.quit();
                _exit(0);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(isKilled ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(startAgain(), before);

        // The next start writes as ever.
        Farmer(game).beginPlacing(coop);
        game.tapButton(frames::placeButton);
        game.quit();
        EXPECT_EQ(startAgain(), after);
        takeBack();
    }
}

TEST_F(FailingDisk, APurchaseWhoseRenamesFailIsCarriedThroughByTheNextStart) {
    game.outside.log.allowError("Cannot finish writing");
    game.outside.log.allowError("Cannot write");
    // How many renames fail, and how the copy ends.
    const std::vector<std::pair<int, bool>> cases{{1, false}, {2, false}, {2, true}, {1000, false}, {1000, true}};
    for (const auto& [failures, isKilled] : cases) {
        SCOPED_TRACE(testing::Message() << failures << " renames fail, killed " << isKilled);
        const auto end = [&, isKilled = isKilled] {
            if (isKilled) std::raise(SIGKILL);
            game.quit();
        };
        EXPECT_EQ(
            buyInACopy([&, failures = failures](fakes::SystemFaults& disk) { disk.failRenames(failures, "\\"); }, end),
            after);
        for (const std::string& name : game.outside.saves.fileNames()) EXPECT_FALSE(name.starts_with(".u")) << name;
        EXPECT_FALSE(std::filesystem::exists(game.outside.saves.path() / ".change"));
        takeBack();
    }
}

TEST_F(FailingDisk, AChangeOfLanguageWhileAFileIsOwedKeepsWhatWasPlayed) {
    const std::string house = nameOf(SaveKind::BuildingKinds);
    game.outside.log.allowError(house);
    game.outside.log.allowError("Cannot write");
    const std::string englishName = game.player().houses.find(coop)->name;
    const int cups = game.character().thecup;
    Farmer(game).beginPlacing(coop);
    {
        fakes::SystemFaults disk(game.outside.saves.path());
        disk.failReads(house);
        game.tapButton(frames::placeButton);
        ASSERT_TRUE(game.shows(Text::ProgressNotSaved));
        game.pressBack();
    }
    // The disk is behind what was played, and the house file is read again for the new wording.
    ASSERT_NE(game.saved(SaveKind::BuildingKinds, "countexist", coop), std::to_string(after.counted));
    game.chooseVietnamese();
    ASSERT_TRUE(game.player().isVietnamese());
    EXPECT_NE(game.player().houses.find(coop)->name, englishName);
    EXPECT_EQ(now(), after);
    EXPECT_EQ(game.character().thecup, cups + game.player().houses.find(coop)->hoa);

    game.quit();
    EXPECT_EQ(startAgain(), after);
}

// The folder is moved aside and made again while the game runs, and a second copy starts on the path: each plays in
// a folder of its own, and the first keeps all that it played in the folder that it holds.
TEST_F(FailingDisk, AFolderMovedDuringPlayKeepsWhatIsPlayedInItAndTheNewOneIsAnotherCopys) {
    const std::filesystem::path saves = game.outside.saves.path();
    const std::filesystem::path moved = saves.string() + ".old";
    const std::filesystem::path secondCopys = saves.string() + ".second";
    Farmer(game).beginPlacing(coop);
    std::filesystem::rename(saves, moved);
    std::filesystem::create_directory(saves);

    playInAnotherCopy(7);

    game.tapButton(frames::placeButton);
    game.quit();
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "7");

    // The player puts the folder back, and plays on in it.
    std::filesystem::rename(saves, secondCopys);
    std::filesystem::rename(moved, saves);
    EXPECT_EQ(startAgain(), after);
    game.quit();
    std::filesystem::remove_all(secondCopys);
}

// A fault that has passed is followed by a save that only makes its file again as it was: that save worked, so the
// next failure, a full disk, is told too.
TEST_F(FailingDisk, AFailureAfterAFaultThatHasPassedIsToldAgain) {
    const std::string goods = nameOf(SaveKind::Goods);
    game.outside.log.allowError("was not saved");
    game.outside.log.allowError("Cannot write");
    {
        fakes::SystemFaults disk(game.outside.saves.path());
        disk.failReads(goods);
        game.pressBack();
        ASSERT_GT(disk.failedReads(), 0);
    }
    ASSERT_TRUE(game.shows(Text::ProgressNotSaved));
    game.wait(5);
    ASSERT_FALSE(game.shows(Text::ProgressNotSaved));
    // Nothing has changed since: leaving the town again only makes the file again.
    game.tapButton(frames::playButton);
    game.pressBack();
    ASSERT_FALSE(game.shows(Text::ProgressNotSaved));

    game.tapButton(frames::playButton);
    Farmer(game).beginPlacing(coop);
    {
        const fakes::FullDisk full(0);
        game.tapButton(frames::placeButton);
        EXPECT_TRUE(game.shows(Text::FreeSpaceToSave));
    }
    game.quit();
    EXPECT_EQ(startAgain(), after);
}

// A run of failures is told once for each of its notices: one that begins with a failing disk and meets a full one asks
// for room, once, and the failing disk is told again when it comes back.
TEST_F(FailingDisk, AFailureIsToldAgainWhenItsNoticeWouldChange) {
    game.outside.log.allowError("Cannot write");
    game.outside.log.allowError("Cannot finish writing");
    const auto saveGold = [&](int gold) {
        const engine::WritableFolder::Change step(game.outside.folder);
        game.character().gold = gold;
        game.root().saveData(game.player().characters);
    };
    const std::vector<std::tuple<int, bool, bool>> saves{
        // Gold, whether the disk is full or fails, and whether the failure is told.
        {1, false, true}, {2, true, true}, {3, true, false}, {4, false, true}, {5, false, false},
    };
    for (const auto& [gold, isFull, isTold] : saves) {
        SCOPED_TRACE(gold);
        {
            fakes::SystemFaults disk(game.outside.saves.path());
            std::optional<fakes::FullDisk> full;
            if (isFull) {
                full.emplace(0);
            } else {
                disk.failRenames(1000);
            }
            saveGold(gold);
        }
        EXPECT_EQ(game.shows(isFull ? Text::FreeSpaceToSave : Text::ProgressNotSaved), isTold);
        game.wait(5);  // until the notice has gone
    }
    game.root().saveTown();
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "5");
    game.quit();
    startAgain();
    EXPECT_EQ(game.character().gold, 5);
}

// Memory runs out at each allocation in turn of a save that fails for a full disk, telling of it included: play goes
// on, and the save reaches the disk once there is room. The failure is told then, or, when there was no memory to tell
// of it, at the next failure.
TEST_F(FailingDisk, MemoryThatRunsOutAnywhereInAFailedSaveLetsPlayGoOnAndTheFailureIsTold) {
    game.outside.log.allowError("Cannot write");
    engine::WritableFolder& folder = game.outside.folder;
    // Saves that balance at the end of a step, on a full disk and with the allocation after `point` more refused;
    // gives whether one was.
    const auto saveOnAFullDisk = [&](int gold, std::optional<std::size_t> point) {
        const fakes::FullDisk full(0);
        fakes::SystemFaults memory(game.outside.saves.path());
        {
            const engine::WritableFolder::Change step(folder);
            game.character().gold = gold;
            game.root().saveData(game.player().characters);
            if (point) memory.refuseAllocation(*point);
        }
        return memory.hasRefusedAllocation();
    };
    // For want of memory, or of room.
    const auto isTold = [&] { return game.shows(Text::ProgressNotSaved) || game.shows(Text::FreeSpaceToSave); };
    bool isRefused = true;
    int gold = 1000;
    std::size_t point = 0;
    for (; isRefused; ++point) {
        SCOPED_TRACE(testing::Message() << "allocation " << point);
        isRefused = saveOnAFullDisk(++gold, point);
        const bool isToldNow = isTold();
        game.wait(5);  // until the notice has gone
        saveOnAFullDisk(++gold, std::nullopt);
        const bool isToldNext = isTold();
        EXPECT_TRUE(isToldNow || isToldNext) << "never told";
        // With memory to spare, once.
        if (!isRefused) {
            EXPECT_FALSE(isToldNext);
        }
        game.wait(5);

        EXPECT_TRUE(folder.commit());
        EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), std::to_string(gold));
    }
    EXPECT_GT(point, 20U) << "the save hardly allocates";
    game.quit();
    startAgain();
    EXPECT_EQ(game.character().gold, gold);
}

// Files of the game go missing during play: some are removed, or all are while the folder stays, as when a save cuts an
// `rm -r` short; or the folder goes, removed or moved to another disk, or comes back, moved back or copied back. The
// purchase that follows is saved in the folder at the path with every file of the game, each as it was played, and the
// next start finds it all.
TEST_F(FailingDisk, TheSaveAfterFilesAreRemovedInPlayWritesTheWholeGame) {
    const std::filesystem::path saves = game.outside.saves.path();
    const std::filesystem::path copy = saves.string() + ".copy";
    const std::filesystem::path old = saves.string() + ".old";
    const fakes::TemporaryFolder another(saves);
    const auto quoted = [&](SaveKind kind) { return fmt::format("'{}'", (saves / nameOf(kind)).string()); };
    std::vector<std::pair<const char*, std::string>> cases{
        {"the settings removed", "rm " + quoted(SaveKind::Settings)},
        {"the settings, the ranking and the worlds removed",
         fmt::format("rm {} {} {}", quoted(SaveKind::Settings), quoted(SaveKind::Ranking), quoted(SaveKind::Worlds))},
        {"every file removed, the folder staying", fmt::format("find '{}' -mindepth 1 -delete", saves.string())},
        {"copied, removed and copied back",
         fmt::format("cp -a '{0}' '{1}' && rm -r '{0}' && cp -a '{1}' '{0}' && rm -r '{1}'", saves.string(),
                     copy.string())},
        {"its .in-use removed", fmt::format("rm '{}'", (saves / fakes::folderLock).string())},
        {"a copy renamed into its place, the folder renamed away",
         fmt::format("cp -a '{0}' '{1}' && mv '{0}' '{2}' && mv '{1}' '{0}'", saves.string(), copy.string(),
                     old.string())},
        {"a hard-linked copy renamed into its place, the folder renamed away",
         fmt::format("cp -al '{0}' '{1}' && mv '{0}' '{2}' && mv '{1}' '{0}'", saves.string(), copy.string(),
                     old.string())},
        {"a hard-linked copy put back once the folder was removed",
         fmt::format("cp -al '{0}' '{1}' && rm -r '{0}' && mv '{1}' '{0}'", saves.string(), copy.string())},
    };
    for (const auto& way : fakes::waysToRemove(saves, another)) cases.push_back(way);
    if (another.path().empty()) {
        fakes::tellOfNoOtherDisk();
    } else {
        cases.emplace_back("moved to another disk and back", fmt::format("mv '{0}' '{1}/back' && mv '{1}/back' '{0}'",
                                                                         saves.string(), another.path().string()));
    }
    for (const auto& [what, command] : cases) {
        SCOPED_TRACE(what);
        std::map<SaveKind, std::string> files;
        for (const SaveKind kind : allSaveKinds()) files[kind] = game.savedFile(kind);
        Farmer(game).beginPlacing(coop);
        ASSERT_EQ(std::system(command.c_str()), 0);

        game.tapButton(frames::placeButton);
        EXPECT_FALSE(game.shows(Text::ProgressNotSaved));
        EXPECT_FALSE(game.shows(Text::SavesTakenByAnotherCopy));
        // The files that the purchase changes, and all the others as they were.
        for (const SaveKind kind : {SaveKind::Characters, SaveKind::BuildingKinds, SaveKind::Tiles})
            files[kind] = game.savedFile(kind);
        for (const SaveKind kind : allSaveKinds()) {
            EXPECT_EQ(game.savedFile(kind), files.at(kind)) << nameOf(kind);
            // A file of the folder's own, shared with no other folder.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(saves / nameOf(kind))));
            EXPECT_EQ(std::filesystem::hard_link_count(saves / nameOf(kind)), 1U) << nameOf(kind);
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(saves / fakes::folderLock));
        EXPECT_EQ(std::filesystem::hard_link_count(saves / fakes::folderLock), 1U);
        game.quit();
        EXPECT_EQ(startAgain(), after);
        takeBack();
        std::filesystem::remove_all(old);
    }
}

// The folder is removed while the game is at the menu, with nothing left to save: as the game ends, or goes to the
// background, from where a phone may end it without a word, it makes the folder again with every file of the game.
TEST_F(FailingDisk, AFolderRemovedAtTheMenuIsMadeWholeAsTheGameEndsOrGoesToTheBackground) {
    const std::filesystem::path saves = game.outside.saves.path();
    game.pressBack();
    game.chooseVietnamese();
    std::map<SaveKind, std::string> files;
    for (const SaveKind kind : allSaveKinds()) files[kind] = game.savedFile(kind);
    const std::vector<std::pair<const char*, std::function<void()>>> ends{
        {"it ends", [&] { game.quit(); }},
        {"it goes to the background, and is killed there",
         [&] {
             game.application().enterBackground();
             game.crash();
         }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(saves);
        end();
        for (const SaveKind kind : allSaveKinds()) EXPECT_EQ(game.savedFile(kind), files.at(kind)) << nameOf(kind);
        EXPECT_EQ(startAgain(), before);
        EXPECT_TRUE(game.player().isVietnamese());
        game.pressBack();
    }
}

// The folder is removed, and another copy of the game starts on the path and ends: its folder is left to it, and the
// player is told why the game cannot save, once. Once the path is free, the game saves there again.
TEST_F(FailingDisk, AFolderThatAnotherCopyMadeWhenItsOwnWasRemovedIsLeftToIt) {
    const std::filesystem::path saves = game.outside.saves.path();
    game.outside.log.allowError("Cannot write");
    Farmer(game).beginPlacing(coop);
    std::filesystem::remove_all(saves);
    playInAnotherCopy(7);
    const std::string theirs = game.savedFile(SaveKind::Characters);

    game.tapButton(frames::placeButton);
    EXPECT_TRUE(game.shows(Text::SavesTakenByAnotherCopy));
    game.wait(5);
    game.pressBack();
    EXPECT_FALSE(game.shows(Text::SavesTakenByAnotherCopy)) << "told twice";
    EXPECT_EQ(game.savedFile(SaveKind::Characters), theirs);
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "7");

    // The player puts the other copy's folder away: the path is free, and the game as it is played reaches it.
    std::filesystem::remove_all(saves);
    game.quit();
    EXPECT_EQ(startAgain(), after);
}

// Each way for a save to fail is told in its own words: only a full disk, or a full share of it, asks for room.
TEST_F(FailingDisk, TheNoticeOfAFailedSaveSaysWhatTheFailureWas) {
    game.outside.log.allowError("Cannot write");
    game.outside.log.allowError("Cannot finish writing");
    game.outside.log.allowError("was not saved");
    game.outside.log.allowError("cannot be made again");
    const std::string characters = nameOf(SaveKind::Characters);
    using Fail = std::function<void(fakes::SystemFaults & disk, std::optional<fakes::FullDisk> & full)>;
    const std::vector<std::tuple<const char*, Fail, Text>> cases{
        {"the disk is full", [](auto&, auto& full) { full.emplace(0, nullptr, ENOSPC); }, Text::FreeSpaceToSave},
        {"the quota is full", [](auto&, auto& full) { full.emplace(0, nullptr, EDQUOT); }, Text::FreeSpaceToSave},
        {"a rename fails", [](auto& disk, auto&) { disk.failRenames(1000); }, Text::ProgressNotSaved},
        {"a rename fails for want of room", [](auto& disk, auto&) { disk.failRenames(1000, {}, ENOSPC); },
         Text::FreeSpaceToSave},
        {"the folder is removed, and no inode is left to make it again",
         [&](auto& disk, auto&) {
             std::filesystem::remove_all(game.outside.saves.path());
             disk.limitNewEntries(0);
         },
         Text::FreeSpaceToSave},
        {"the folder is removed, and no inode is left for its lock",
         [&](auto& disk, auto&) {
             std::filesystem::remove_all(game.outside.saves.path());
             disk.limitNewEntries(1);
         },
         Text::FreeSpaceToSave},
        {"a read fails", [&](auto& disk, auto&) { disk.failReads(characters); }, Text::ProgressNotSaved},
        {"memory runs out", [&](auto& disk, auto&) { disk.starveReads(characters); }, Text::ProgressNotSaved},
    };
    const std::array notices{Text::FreeSpaceToSave, Text::ProgressNotSaved, Text::SavesTakenByAnotherCopy};
    int gold = 100;
    for (const auto& [what, fail, told] : cases) {
        SCOPED_TRACE(what);
        game.wait(5);  // until any earlier notice has gone
        {
            fakes::SystemFaults disk(game.outside.saves.path());
            std::optional<fakes::FullDisk> full;
            fail(disk, full);
            const engine::WritableFolder::Change step(game.outside.folder);
            game.character().gold = ++gold;
            game.root().saveData(game.player().characters);
        }
        for (const Text notice : notices) EXPECT_EQ(game.shows(notice), notice == told) << static_cast<int>(notice);
        // It has passed: the next save writes all that waited.
        game.root().saveTown();
        EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), std::to_string(gold));
    }
    game.quit();
    startAgain();
    EXPECT_EQ(game.character().gold, gold);
}

// What another program does to a save file: it writes the file's earlier bytes beside it and renames them over it, as a
// sync client does, or empties it in place.
const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&, const std::string&)>>>
    waysToPutBack{
        {"its earlier bytes renamed over it",
         [](const std::filesystem::path& file, const std::string& earlier) {
             const std::filesystem::path beside = file.string() + ".sync";
             std::ofstream(beside, std::ios::binary) << earlier;
             std::filesystem::rename(beside, file);
         }},
        {"emptied in place",
         [](const std::filesystem::path& file, const std::string&) { std::filesystem::resize_file(file, 0); }},
    };

// The tiles are put back as they were before the purchase, or emptied, by another program: at the menu, before the game
// ends, or in the town, before another step of play saves and the game is killed. The save writes the tiles again, and
// every file is what was played: the coop stands on the map, paid for and counted, and can be bought again.
TEST_F(FailingDisk, ASaveFileThatAnotherProgramPutsBackOrEmptiesIsWrittenAgainWithWhatWasPlayed) {
    const std::filesystem::path tiles = game.outside.saves.path() / nameOf(SaveKind::Tiles);
    const std::vector<std::pair<const char*, bool>> places{{"at the menu", false}, {"in the town", true}};
    for (const auto& [where, isInTown] : places) {
        for (const auto& [how, putBack] : waysToPutBack) {
            SCOPED_TRACE(testing::Message() << where << ", " << how);
            const std::string earlier = game.savedFile(SaveKind::Tiles);
            Farmer(game).beginPlacing(coop);
            game.tapButton(frames::placeButton);
            if (!isInTown) game.pressBack();
            std::map<SaveKind, std::string> played;
            for (const SaveKind kind : allSaveKinds()) played[kind] = game.savedFile(kind);
            putBack(tiles, earlier);

            if (isInTown) {
                AppDelegate::reportPurchase(3);
                game.wait(0.05F);
                played[SaveKind::Characters] = game.savedFile(SaveKind::Characters);
                game.crash();
            } else {
                game.quit();
            }
            for (const SaveKind kind : allSaveKinds())
                EXPECT_EQ(game.savedFile(kind), played.at(kind)) << saveNameOf(kind, 1);
            EXPECT_EQ(startAgain(), after);
            EXPECT_EQ(game.player().houses.find(coop)->countexist, after.counted);
            takeBack();
        }
    }
}

// Memory runs out at each allocation in turn of the first save after another program put the tiles back as they were
// before a purchase. That save fails, or writes the tiles again with the rest; either way the next one leaves every
// file as played, and a start finds the purchase.
TEST_F(FailingDisk, MemoryThatRunsOutInTheSaveAfterAFileIsPutBackLosesNothing) {
    game.outside.log.allowError("Cannot write");
    game.outside.log.allowError("was not saved");
    engine::WritableFolder& folder = game.outside.folder;
    const std::filesystem::path tiles = game.outside.saves.path() / nameOf(SaveKind::Tiles);
    const auto& putBack = waysToPutBack.front().second;
    const std::string earlier = game.savedFile(SaveKind::Tiles);
    Farmer(game).beginPlacing(coop);
    game.tapButton(frames::placeButton);
    const std::string played = game.savedFile(SaveKind::Tiles);
    // A step that saves the balance alone, with the allocation after `point` more refused; gives whether one was.
    const auto saveBalance = [&](int gold, std::size_t point) {
        fakes::SystemFaults memory(game.outside.saves.path());
        {
            const engine::WritableFolder::Change step(folder);
            game.character().gold = gold;
            game.root().saveData(game.player().characters);
            memory.refuseAllocation(point);
        }
        return memory.hasRefusedAllocation();
    };
    int gold = 1000;
    bool isRefused = true;
    std::size_t point = 0;
    for (; isRefused; ++point) {
        SCOPED_TRACE(testing::Message() << "allocation " << point);
        putBack(tiles, earlier);
        isRefused = saveBalance(++gold, point);
        game.wait(5);  // until any notice has gone
        EXPECT_TRUE(folder.commit());
        EXPECT_EQ(game.savedFile(SaveKind::Tiles), played);
        EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), std::to_string(gold));
    }
    EXPECT_GT(point, 20U) << "the save hardly allocates";
    game.quit();
    EXPECT_EQ(startAgain().onTheMap, after.onTheMap);
    EXPECT_EQ(game.character().gold, gold);
}

// At the menu the player switches the sound off, and another program puts the earlier settings back: the game, as it
// ends, writes them again, and the sound stays off.
TEST_F(FailingDisk, SettingsPutBackOlderAtTheMenuAreWrittenAgainAsTheGameEnds) {
    const std::filesystem::path settings = game.outside.saves.path() / nameOf(SaveKind::Settings);
    game.pressBack();
    for (const auto& [how, putBack] : waysToPutBack) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(game.player().sound);
        const std::string earlier = game.savedFile(SaveKind::Settings);
        game.tapButton(frames::musicOnButton);
        std::map<SaveKind, std::string> played;
        for (const SaveKind kind : allSaveKinds()) played[kind] = game.savedFile(kind);
        putBack(settings, earlier);

        game.quit();
        for (const SaveKind kind : allSaveKinds())
            EXPECT_EQ(game.savedFile(kind), played.at(kind)) << saveNameOf(kind, 1);
        game.crash();
        game.start();
        EXPECT_FALSE(game.player().sound);
        game.tapButton(frames::musicOffButton);
    }
}

// After a purchase the player keeps the balance's file in a synced folder, and leaves a link in its place: in play, or
// before the game starts. The next save replaces the link with the file itself, and when the synced folder then brings
// an older copy, the next start still finds the purchase paid for; the synced copy is never written through.
TEST_F(FailingDisk, ASaveFileMadeALinkToASyncedFolderIsReplacedByTheFileAtTheNextSave) {
    const std::filesystem::path saves = game.outside.saves.path();
    const std::filesystem::path balance = saves / nameOf(SaveKind::Characters);
    const std::filesystem::path synced = saves.string() + ".synced";
    for (const bool isBeforeTheStart : {false, true}) {
        SCOPED_TRACE(isBeforeTheStart ? "before the start" : "in play");
        const std::string older = game.savedFile(SaveKind::Characters);
        Farmer(game).beginPlacing(coop);
        game.tapButton(frames::placeButton);
        if (isBeforeTheStart) game.quit();
        game.outside.log.clear();
        std::filesystem::rename(balance, synced);
        std::filesystem::create_symlink(synced, balance);
        if (isBeforeTheStart) {
            game.crash();
            game.start();
            game.tapButton(frames::playButton);
        }

        game.pressBack();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(balance)));
        EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), std::to_string(after.balance));
        // A start may write the file anew anyway; in play, the save says what it found.
        if (!isBeforeTheStart) {
            EXPECT_TRUE(game.outside.log.contains(balance.string() + " is not a regular file"));
        }
        std::ofstream(synced, std::ios::binary) << older;
        game.quit();
        EXPECT_EQ(startAgain(), after);
        std::ifstream kept(synced, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), older) << "the synced copy was written";
        std::filesystem::remove(synced);
        takeBack();
    }
}
}  // namespace
}  // namespace velkandrum
