#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "tests/support/ScarceMemory.h"
#include "tests/support/Towns.h"

namespace velkandrum {
namespace {

namespace fs = std::filesystem;

/// What the player has built up.
struct Progress {
    std::array<int, 3> balances;
    std::vector<std::array<int, 3>> cells;
    std::vector<int> stocks;

    bool operator==(const Progress&) const = default;
};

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
        game.start();
        game.tapButton("btplaygo.png");
        ASSERT_NE(game.town(), nullptr);
        EXPECT_EQ(progress(), played);
        game.quit();
    }

    Progress played;
};

TEST_F(HostileFiles, WhatIsNoSaveIsSetAsideAndNothingIsLost) {
    std::string nested = "<at>";
    for (int level = 0; level < 5000; ++level) nested += "<a>";
    for (int level = 0; level < 5000; ++level) nested += "</a>";
    nested += "</at>";
    const std::vector<std::pair<SaveKind, std::function<void(const fs::path&)>>> attacks{
        {SaveKind::Ranking, [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {SaveKind::Settings, [](const fs::path& path) { fs::create_symlink("/dev/urandom", path); }},
        {SaveKind::Orders, [&](const fs::path& path) { game.outside.saves.write(path.filename().string(), nested); }},
    };
    for (const auto& [kind, attack] : attacks) {
        SCOPED_TRACE(saveNameOf(kind, 1));
        fs::remove(pathOf(kind));
        attack(pathOf(kind));
        playOn();
        playOn();
        EXPECT_EQ(fs::symlink_status(pathOf(kind)).type(), fs::file_type::regular);
        EXPECT_LT(fs::file_size(pathOf(kind)), 100'000U);
        EXPECT_TRUE(fs::exists(fs::symlink_status(pathOf(kind).string() + ".damaged-1")));
    }
}

TEST_F(HostileFiles, APlayerIdMissingOrAlteredLosesNoTown) {
    const std::string characters = game.savedFile(SaveKind::Characters);
    for (const std::string_view damaged : {"", R"(id="2")", R"(id="-1")"}) {
        SCOPED_TRACE(damaged);
        std::string text = characters;
        text.replace(text.find(R"(id="1")"), 6, damaged);
        game.outside.saves.write(saveNameOf(SaveKind::Characters, 1), text);
        playOn();
        playOn();
    }
}

TEST_F(HostileFiles, RunningOutOfMemoryWhileSavingEndsNothingAndLosesNothing) {
    game.enterTown();
    game.outside.log.expectError("memory ran out");
    {
        const fakes::ScarceMemory memory(0);
        game.application().enterBackground();
        game.application().enterForeground();
        game.quit();
    }
    playOn();
}

}  // namespace
}  // namespace velkandrum
