// The tables against the baked pictures and fonts.

#include "core/state/BuildingKind.h"
#include "core/widgets/Pictures.h"
#include "engine/app/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/BitmapFont.h"
#include "tests/support/Game.h"

namespace velkandrum {
namespace {

using Content = GameTest;

std::vector<std::string> framesThatTheTablesNeed(const PlayerClass& player) {
    // By the type of a good: a crop has three stages, and an animal two poses.
    const std::map<int, int> lastStage{{1, 3}, {2, 2}};

    std::vector<std::string> names{fmt::sprintf("mvhouse%d_dis.png", BuildingKind::field)};
    for (const auto& good : player.heroes) {
        const int stages = lastStage.contains(good->type) ? lastStage.at(good->type) : 0;
        for (int stage = 0; stage <= stages; ++stage) names.push_back(frames::ofGood(good->id, stage));
    }
    for (const auto& item : player.items) {
        names.push_back(frames::ofItem(item->id));
        names.push_back(frames::ofItemGrade(item->star));
    }
    for (const auto& achievement : player.archis) names.push_back(frames::ofAchievementGrade(achievement->star));
    for (const auto& kind : player.houses) names.push_back(frames::ofBuilding(kind->id));
    return names;
}

std::string everyWord(const PlayerClass& player) {
    std::string words;
    for (const std::string& text : player.texts) words += text;
    for (const std::string& name : player.names) words += name;
    for (const auto& good : player.heroes) words += good->name;
    for (const auto& item : player.items) words += item->name + item->des;
    for (const auto& achievement : player.archis) words += achievement->name;
    for (const auto& kind : player.houses) words += kind->name + kind->des;
    return words;
}

TEST_F(Content, EveryRecordHasItsPictures) {
    game.start();
    for (const std::string& name : framesThatTheTablesNeed(game.player())) {
        EXPECT_NE(engine::frameCache().find(name), nullptr) << name;
    }
}

TEST_F(Content, ABuildingIsAsWideAsItsFootprint) {
    game.start();
    for (const auto& kind : game.player().houses) {
        const auto picture = create<Sprite>(frames::ofBuilding(kind->id));
        EXPECT_EQ(picture->contentSize().width, 64 * (kind->hang + kind->cot)) << kind->name;
    }
}

TEST_F(Content, BothFontsHaveEveryLetterOfBothLanguages) {
    game.start();
    std::string words = everyWord(game.player());
    game.chooseVietnamese();
    words += everyWord(game.player());

    for (const char* file : {"font_inapp_button.fnt", "fnt_font_white_33.fnt"}) {
        const auto font = game.engine().font(file);
        for (const char32_t letter : engine::utf8::decode(words)) {
            EXPECT_TRUE(letter == U'\n' || font->has(letter)) << file << " lacks letter " << static_cast<int>(letter);
        }
    }
}

}  // namespace
}  // namespace velkandrum
