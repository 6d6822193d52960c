/*
 * Puts the whole game under random input, kills, a full disk and damaged saves, and checks that
 * the player still reaches the town and that saves stay whole. The save folder is compared as a
 * map from file name to content, taken before and after. Kills happen in a forked child, which
 * shares the folder but has its own copy of the game's memory, so the parent can repeat the same
 * instant many times. Random choices come from the seeded dice.
 */
#include <csignal>
#include <cstdlib>
#include <map>
#include <thread>

#include <pugixml.hpp>
#include <sys/wait.h>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "core/FrameNames.h"
#include "tests/game/Farmer.h"
#include "tests/game/Monkey.h"
#include "tests/production/Production.h"
#include "tests/support/Fakes.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Towns.h"

namespace velkandrum {
namespace {

using Files = std::map<std::string, std::string>;

Files filesIn(const fakes::TemporaryFolder& folder) {
    Files files;
    for (const std::string& name : folder.fileNames()) {
        if (!name.starts_with('.')) files[name] = folder.read(name);
    }
    return files;
}

/// Leaves the folder's own files, such as its lock, alone.
void restore(const fakes::TemporaryFolder& folder, const Files& files) {
    // Files that appeared since the snapshot have to go too, or the folder would mix two states.
    for (const std::string& name : folder.fileNames()) {
        if (!name.starts_with('.')) std::filesystem::remove(folder.path() / name);
    }
    for (const auto& [name, content] : files) folder.write(name, content);
}

void saveVersion(Game& game, int version) {
    changeEveryTownFile(game.player(), version);
    game.root().saveTown();
}

/// The save files as that version leaves them.
Files savedVersion(Game& game, int version) {
    saveVersion(game, version);
    return filesIn(game.outside.saves);
}

[[noreturn]] void saveUntilKilled(Game& game) {
    // Switching between two versions makes each save differ from the one before, so a kill can
    // fall in the middle of a real change.
    while (true) {
        saveVersion(game, 1);
        saveVersion(game, 2);
    }
}

/// What a program that starts after a kill finds.
Files filesAfterAKill(Game& game) {
    // Reopening comes before reading, so the comparison sees the folder as the next start does,
    // with whatever opening it has done.
    game.outside.reopenSaves();
    return filesIn(game.outside.saves);
}

void expectAllOldOrAllNew(const Files& found, const Files& older, const Files& newer) {
    // Whole maps are compared, so one new file beside an old one fails, as does a missing or extra
    // file.
    EXPECT_TRUE(found == older || found == newer);
}

/// Kills a copy of the game at a random instant of `finish`, and gives what the next start finds.
template <class Finish>
Files killedDuring(Game& game, Dice& dice, std::chrono::microseconds longest, Finish finish) {
    const pid_t player = fakes::forkChild();
    if (player == 0) {
        // The child waits to be killed, for if it returned, it would run the rest of the test as a
        // second copy.
        finish();
        while (true) pause();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(dice.roll(0, static_cast<int>(longest.count()))));
    kill(player, SIGKILL);
    // Once this returns the child is gone and can no longer write to the folder that is read next.
    waitpid(player, nullptr, 0);
    return filesAfterAKill(game);
}

std::string withOddValues(const std::string& content, Dice& dice) {
    static constexpr std::array oddValues{
        "-1",         "0",
        "1",          "2",
        "3",          "7",
        "19",         "99",
        "528",        "65536",
        "2147483647", "-2147483648",
        "4294967295", "99999999999999999999",
        "",           "true",
        "%s%n",       "a name that is a great deal longer than any field: ờờờờờờờờờờờờờờờờờờ"};
    pugi::xml_document document;
    document.load_string(content.c_str());
    for (int changes = dice.roll(1, 30); changes > 0; --changes) {
        // The search is repeated for each change because the one before may have removed a record
        // or attribute. An empty result must stop here: pick would roll from 0 to -1, which
        // divides by zero.
        const pugi::xpath_node_set attributes = document.select_nodes("/at/a/@*");
        if (attributes.empty()) break;
        const pugi::xpath_node chosen = dice.pick(attributes);
        // Nine rolls in twelve overwrite a value, and one each drops an attribute, drops a record
        // or doubles a record.
        switch (dice.roll(1, 12)) {
            case 1: chosen.parent().remove_attribute(chosen.attribute()); break;
            case 2: document.child("at").remove_child(chosen.parent()); break;
            case 3: document.child("at").append_copy(chosen.parent()); break;
            default: chosen.attribute().set_value(dice.pick(oddValues));
        }
    }
    std::ostringstream text;
    // The result is written out anew from the parsed tree, so it is still well-formed XML with odd
    // contents.
    document.save(text);
    return text.str();
}

std::string damaged(std::string content, Dice& dice) {
    // The content must not be empty, since a roll from 0 to -1 divides by zero. Cutting at such a
    // place loses at least the last byte.
    const auto anyPlace = [&] { return dice.roll(0, static_cast<int>(content.size()) - 1); };
    switch (dice.roll(1, 4)) {
        case 1: return content.substr(0, anyPlace());
        case 2:
            for (int bytes = dice.roll(1, 8); bytes > 0; --bytes)
                content[anyPlace()] = static_cast<char>(dice.roll(0, 255));
            return content;
        default: return withOddValues(content, dice);
    }
}

bool isReadable(const std::string& content) {
    pugi::xml_document document;
    // A file cut before its closing tag fails to parse. One with a changed byte inside a value may
    // still pass.
    return document.load_buffer(content.data(), content.size()) && document.child("at");
}

/// Each abuse test runs once for each of these seeds.
constexpr int abuseSeeds = 8;

class Abuse : public testing::TestWithParam<int> {
protected:
    /// This seed's share of the rounds. VELKANDRUM_LONG_TESTS in the environment asks for the long form.
    static int rounds(int shortForm, int longForm) {
        // The division drops any remainder: 48 short rounds over 8 seeds are 6 for each seed, and
        // 1000 long ones are 125.
        return (std::getenv("VELKANDRUM_LONG_TESTS") ? longForm : shortForm) / abuseSeeds;
    }

    Game game{{1280, 768}};
    Dice dice{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Seeds, Abuse, testing::Range(0, abuseSeeds));

TEST_P(Abuse, RandomInputBreaksNothingAndNeverStrandsThePlayer) {
    // Half of the seeds begin as a new player, who is short of everything.
    game.enterTown(GetParam() % 2 == 0 ? busyTown() : velkandrum::Setup{});
    Monkey monkey(game, dice);
    // Stopping at the first failure keeps the traced event number at the one that caused it. In
    // the short form a seed plays 2000 events and returns to the town 16 times.
    for (int event = 1; event <= rounds(16'000, 1'000'000) && !HasFailure(); ++event) {
        SCOPED_TRACE(event);
        monkey.act();
        expectNothingOverdrawn(game.player());
        if (event % 125 == 0) monkey.returnToTheTown();
    }
}

TEST_P(Abuse, AKillWhileSavingLeavesEachFileOldOrNew) {
    game.enterTown();
    const Files older = savedVersion(game, 1);
    // The folder now holds version 2 and the child starts by writing version 1, so even a kill
    // before its first write finds one of the two.
    const Files newer = savedVersion(game, 2);

    for (int round = rounds(48, 1000); round > 0 && !HasFailure(); --round) {
        const pid_t saver = fakes::forkChild();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveUntilKilled(game);
        std::this_thread::sleep_for(std::chrono::microseconds(dice.roll(0, 60'000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        expectAllOldOrAllNew(filesAfterAKill(game), older, newer);
        game.crashAndRestart();
        EXPECT_NE(game.town(), nullptr);
    }
}

TEST_P(Abuse, AFullDiskLeavesEachFileOldOrNew) {
    game.enterTown();
    // The newer version is saved first so that the folder holds the older one when the disk fills
    // up.
    const Files newer = savedVersion(game, 2);
    const Files older = savedVersion(game, 1);

    game.outside.log.expectError("Cannot write");
    {
        const fakes::FullDisk disk(dice.roll(0, 6000));
        saveVersion(game, 2);
    }
    EXPECT_EQ(filesIn(game.outside.saves), older);
    // The player in memory still has version 2 from the failed save, so saving again without a
    // change must now bring all of it to disk.
    game.root().saveTown();
    EXPECT_EQ(filesIn(game.outside.saves), newer);
    EXPECT_NE(game.town(), nullptr);
}

struct Action {
    const char* name;
    Setup setup;
    /// From the town to the instant before the event that writes.
    std::function<void(Game&)> prepare;
    /// The one event.
    std::function<void(Game&)> finish;
};

std::vector<Action> actionsThatWriteSeveralFiles() {
    const auto deliverable = [](PlayerClass& player) {
        // The loop gives the orders 500 corn, and the next line then gives order 3 the 5 wheat
        // from the setup, so the two must stay in this sequence.
        for (const auto& order : player.quests) setOrder(player, order->id, {{goods::corn, 500}});
        setOrder(player, 3, {{goods::wheat, 5}}).gold = 70;
    };
    return {
        {"placing a building",
         {.level = 10, .gold = 50'000},
         [](Game& game) { Farmer(game).beginPlacing(BuildingKind::henCoop); },
         [](Game& game) { game.tapButton(frames::placeButton); }},
        {"delivering an order",
         {.goods = {{goods::wheat, 5}}, .prepare = deliverable},
         [](Game& game) { game.tapBuilding(BuildingKind::ordersBoard); },
         [](Game& game) { game.tapButton(Text::Deliver); }},
        {"unlocking a slot",
         {.gold = 2220, .cells = {{BuildingKind::henCoop}}},
         [](Game& game) { game.tapBuilding(BuildingKind::henCoop); },
         [](Game& game) { game.tapRow(2); }},
        {"a purchase reported from Java",
         {},
         [](Game&) {},
         [](Game& game) {
             AppDelegate::reportPurchase(3);
             // The wait is part of the event, so a kill may also fall in the steps after the
             // report.
             game.wait(0.05F);
         }},
    };
}

TEST_P(Abuse, AKillDuringAnActionKeepsAllOfItOrNone) {
    for (const Action& action : actionsThatWriteSeveralFiles()) {
        SCOPED_TRACE(action.name);
        game.enterTown(action.setup);
        action.prepare(game);
        const Files older = filesIn(game.outside.saves);

        const auto started = std::chrono::steady_clock::now();
        // A first child carries the action out undisturbed. It yields the new files and the time
        // taken, from which the later kills pick their instant, while the parent's game stays just
        // before the event.
        const pid_t player = fakes::forkChild();
        if (player == 0) {
            action.finish(game);
            // _exit skips destructors and exit handlers, so the copied game and test framework do
            // not clean up things that belong to the parent.
            _exit(0);
        }
        waitpid(player, nullptr, 0);
        const auto longest =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        const Files newer = filesAfterAKill(game);
        // An action that wrote nothing would let every round below pass without testing anything.
        ASSERT_NE(newer, older);
        restore(game.outside.saves, older);

        for (int round = rounds(16, 1000); round > 0 && !HasFailure(); --round) {
            expectAllOldOrAllNew(killedDuring(game, dice, longest, [&] { action.finish(game); }), older, newer);
            restore(game.outside.saves, older);
        }
        game.crash();
    }
}

TEST_P(Abuse, DamagedSavesStillLeadToTheTownAndAreNotThrownAway) {
    game.enterTown(busyTown());
    Monkey monkey(game, dice);
    for (int event = 0; event < 300; ++event) monkey.act();
    game.quit();
    const Files sound = filesIn(game.outside.saves);

    // A record with a garbled id has no picture.
    game.outside.log.allowError("No loaded sheet has the frame");
    for (int round = 1; round <= rounds(240, 10'000) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Files files = sound;
        // Each round starts again from the sound files, so damage does not pile up. A file is
        // damaged with a chance of one in four.
        for (auto& [name, content] : files) {
            if (dice.oneIn(4)) content = damaged(content, dice);
        }
        restore(game.outside.saves, files);

        game.start();
        game.tapButton(frames::playButton);
        ASSERT_NE(game.town(), nullptr);
        for (int event = 0; event < 25; ++event) monkey.act();
        expectNothingOverdrawn(game.player());
        game.quit();

        const Files left = filesIn(game.outside.saves);
        for (const auto& [name, content] : files) {
            if (isReadable(content)) continue;
            // The search goes by content, not name, so an unreadable file may have been set aside
            // under another name, but its bytes must be unchanged.
            EXPECT_NE(std::ranges::find(left, content, &Files::value_type::second), left.end()) << name << " is gone";
        }
    }
}

}  // namespace
}  // namespace velkandrum
