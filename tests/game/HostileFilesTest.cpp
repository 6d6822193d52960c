/*
 * Puts things that are no proper saves into the save folder, or starves saving of memory, and
 * checks that the town survives. The fixture first plays a busy town, notes its progress and
 * quits, so that saves exist before a test touches them. A test then plants something and calls
 * playOn, which starts the game, compares the progress and quits again. What was planted in place
 * of a file is expected beside it under a name ending in ".damaged-1".
 */
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "engine/system/WritableFolder.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/ThrowsErrorNaming.h"
#include "tests/support/Towns.h"

namespace velkandrum {
namespace {

namespace fs = std::filesystem;

/// What the player has built up.
struct Progress {
    std::array<int, 3> balances;
    std::vector<std::array<int, 3>> cells;
    std::vector<int> stocks;

    // Compares the vectors element by element, so cells and goods must also come back in the same
    // order.
    bool operator==(const Progress&) const = default;
};

// GoogleTest builds a new fixture for each test, so played always describes the town of that test
// alone.
class HostileFiles : public GameTest {
protected:
    HostileFiles() {
        game.enterTown(busyTown());
        played = progress();
        game.quit();
    }

    Progress progress() const {
        const CharObject& character = game.character();
        Progress now{.balances = {character.gold, character.money, character.lv}, .cells = {}, .stocks = {}};
        for (const auto& cell : game.player().tiles) now.cells.push_back({cell->id, cell->tile, cell->lv});
        for (const auto& good : game.player().heroes) now.stocks.push_back(good->count);
        return now;
    }

    fs::path pathOf(SaveKind kind) const { return game.outside.folder.pathOf(saveNameOf(kind, 1)); }

    /// Plays in the town and leaves it, as the player would.
    void playOn() {
        // An assertion that fails in here ends only this helper, not the test that called it. The
        // closing quit matters too: a second call starts from whatever the first one left on disk.
        game.start();
        game.tapButton("btplaygo.png");
        ASSERT_NE(game.town(), nullptr);
        EXPECT_EQ(progress(), played);
        game.quit();
    }

    Progress played;
};

TEST_F(HostileFiles, WhatIsNoSaveIsSetAsideAndNothingIsLost) {
    // The tags balance, so only the depth is unusual. At 35,009 bytes the text is well under the
    // size limit checked below.
    std::string nested = "<at>";
    for (int level = 0; level < 5000; ++level) nested += "<a>";
    for (int level = 0; level < 5000; ++level) nested += "</a>";
    nested += "</at>";
    // Opening a pipe for reading waits for a writer, and the random device never reaches an end,
    // so a start that simply read either would hang.
    const std::vector<std::pair<SaveKind, std::function<void(const fs::path&)>>> attacks{
        {SaveKind::Ranking, [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {SaveKind::Settings, [](const fs::path& path) { fs::create_symlink("/dev/urandom", path); }},
        {SaveKind::Orders, [&](const fs::path& path) { game.outside.saves.write(path.filename().string(), nested); }},
    };
    for (const auto& [kind, attack] : attacks) {
        SCOPED_TRACE(saveNameOf(kind, 1));
        // The name has to be free first, as neither mkfifo nor create_symlink replaces an existing
        // entry.
        fs::remove(pathOf(kind));
        attack(pathOf(kind));
        playOn();
        playOn();
        // symlink_status looks at the entry itself; a plain status would follow a link and report
        // on its target.
        EXPECT_EQ(fs::symlink_status(pathOf(kind)).type(), fs::file_type::regular);
        EXPECT_LT(fs::file_size(pathOf(kind)), 100'000U);
        EXPECT_TRUE(fs::exists(fs::symlink_status(pathOf(kind).string() + ".damaged-1")));
    }
}

TEST_F(HostileFiles, WhatStandsInTheFolderInPlaceOfAFileNeverStopsAStart) {
    const fs::path saves = game.outside.saves.path();
    // Never created by the test, so if it exists afterwards, something was written through the
    // planted link.
    const fs::path outside = saves.parent_path() / (saves.filename().string() + "-outside");
    const std::string characters = saveNameOf(SaveKind::Characters, 1);
    // A journal has three lines: the temporary file, the name it is meant for, and "end".
    const auto journal = [&](std::string_view temporary, std::string_view name) {
        game.outside.saves.write(".change", fmt::format("{}\n{}\nend\n", temporary, name));
    };
    const auto temporary = [&](const std::function<void(const fs::path&)>& make) {
        make(saves / ".unfinished-write-1");
        journal(".unfinished-write-1", characters);
    };
    const auto pipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& path) { fs::create_directory(path); };
    struct Case {
        const char* what;
        /// What stands there instead, and is set aside.
        std::string entry;
        // Receives the path of the entry. The cases that plant by way of a journal ignore it,
        // since the journal is written under that same name.
        std::function<void(const fs::path&)> plant;
    };
    const std::vector<Case> cases{
        {"a save that is a folder", saveNameOf(SaveKind::Ranking, 1), folder},
        {"a save that is a link to nothing", saveNameOf(SaveKind::Settings, 1),
         [&](const fs::path& path) { fs::create_symlink(outside / "cf.xml", path); }},
        {"a save that is a link round in a loop", saveNameOf(SaveKind::Worlds, 1),
         [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
        {"a journal that is a folder", ".change", folder},
        {"a journal that is a pipe", ".change", pipe},
        {"a journal that is a device", ".change", fakes::makeDevice},
        {"a journal of 300 MB", ".change",
         [&](const fs::path& path) {
             // The journal is well formed at first and then grows to 314,572,800 bytes, the added
             // part reading as zeros. Its beginning therefore still looks right, and only the size
             // gives it away.
             journal(".unfinished-write-1", characters);
             fs::resize_file(path, 300 << 20);
         }},
        {"a journal naming a folder", ".change", [&](const fs::path&) { temporary(folder); }},
        {"a journal naming a pipe", ".change", [&](const fs::path&) { temporary(pipe); }},
        {"a journal naming the former lock", ".change",
         [&](const fs::path&) {
             game.outside.saves.write(".unfinished-write-1", "");
             journal(".unfinished-write-1", fakes::folderLock);
         }},
        {"a journal naming a file of the player's", ".change",
         [&](const fs::path&) {
             // The temporary file is empty, so carrying out this journal would wipe the text of
             // notes.txt, which is compared after each case.
             game.outside.saves.write(".unfinished-write-1", "");
             journal(".unfinished-write-1", "notes.txt");
         }},
        {"a journal naming a new file", ".change",
         [&](const fs::path&) {
             game.outside.saves.write(".unfinished-write-1", "");
             journal(".unfinished-write-1", "\\velkandrum5notes.xml");
         }},
    };
    game.outside.saves.write("notes.txt", "the player's");
    for (const Case& planting : cases) {
        SCOPED_TRACE(planting.what);
        const fs::path entry = saves / planting.entry;
        fs::remove(entry);
        planting.plant(entry);
        // Cleared for each case, because the count below must cover this start alone.
        game.outside.log.clear();
        // Comes after the planting, so that the folder is opened with the odd entry already in it.
        game.outside.reopenSaves();
        playOn();

        const std::vector<std::string> lines = game.outside.log.lines();
        // Exactly one line may name the entry: none would hide the damage from the player, and
        // more would repeat it.
        EXPECT_EQ(std::ranges::count_if(
                      lines, [&](const std::string& line) { return line.find(entry.string()) != std::string::npos; }),
                  1);
        EXPECT_TRUE(fs::exists(fs::symlink_status(entry.string() + ".damaged-1")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
        EXPECT_EQ(game.outside.saves.read("notes.txt"), "the player's");
        EXPECT_FALSE(fs::exists(fs::symlink_status(saves / "\\velkandrum5notes.xml")));
        // A second opening must be refused, which shows that the running game still holds the
        // folder after setting things aside.
        EXPECT_THAT([&] { engine::WritableFolder(saves, isSaveName); },
                    engine::throwsErrorNaming("Another copy of the game"));
        // Several cases plant ".change", and each expects the number 1, so earlier leftovers have
        // to go. Some of them are folders, hence remove_all.
        for (const fs::path& name : fs::directory_iterator(saves)) {
            if (name.filename().string().find(".damaged-") != std::string::npos) fs::remove_all(name);
        }
    }
}

TEST_F(HostileFiles, WhatStandsInThePlaceOfTheLockIsSetAsideAndNothingIsMadeElsewhere) {
    const fakes::TemporaryFolder elsewhere;
    const fs::path lockFile = game.outside.saves.path() / fakes::folderLock;
    // Creating a lock through the link would make the file in the other folder, which is why that
    // folder must stay empty.
    const std::vector<std::pair<const char*, std::function<void()>>> plantings{
        {"a link to a missing file", [&] { fs::create_symlink(elsewhere.path() / "lock", lockFile); }},
        {"a folder", [&] { fs::create_directory(lockFile); }},
    };
    for (const auto& [what, plant] : plantings) {
        SCOPED_TRACE(what);
        // Clears the real lock and the leftover of the previous planting, so the name is free and
        // the number starts at 1 again.
        for (const auto& entry : {lockFile, fs::path(lockFile.string() + ".damaged-1")}) fs::remove_all(entry);
        plant();
        // Noted before the start, to prove that the planted entry itself was moved: a link stays a
        // link, and a folder a folder.
        const fs::file_type planted = fs::symlink_status(lockFile).type();
        game.outside.reopenSaves();
        playOn();

        EXPECT_EQ(fs::symlink_status(lockFile).type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(lockFile.string() + ".damaged-1").type(), planted);
        EXPECT_THAT(elsewhere.fileNames(), testing::IsEmpty());
        EXPECT_THAT([&] { engine::WritableFolder(game.outside.saves.path(), isSaveName); },
                    engine::throwsErrorNaming("Another copy of the game"));
    }
}

TEST_F(HostileFiles, APlayerIdMissingOrAlteredLosesNoTown) {
    const std::string characters = game.savedFile(SaveKind::Characters);
    for (const std::string_view damaged : {"", R"(id="2")", R"(id="-1")"}) {
        SCOPED_TRACE(damaged);
        std::string text = characters;
        // Replaces the six characters of the first match only. Each round begins from the
        // undamaged text, so the alterations do not add up.
        text.replace(text.find(R"(id="1")"), 6, damaged);
        game.outside.saves.write(saveNameOf(SaveKind::Characters, 1), text);
        playOn();
        // The second start reads what the first one saved, so a town lost only on saving would
        // show here.
        playOn();
    }
}

TEST_F(HostileFiles, RunningOutOfMemoryWhileSavingEndsNothingAndLosesNothing) {
    game.enterTown();
    game.outside.log.expectError("memory ran out");
    game.outside.log.allowError("could not be made");
    {
        // Lives for this block only: going to the background and quitting both run short of
        // memory, while playOn has it back and must find the progress noted by the fixture.
        const fakes::ScarceMemory memory(0);
        game.application().enterBackground();
        game.application().enterForeground();
        game.quit();
    }
    playOn();
}

}  // namespace
}  // namespace velkandrum
