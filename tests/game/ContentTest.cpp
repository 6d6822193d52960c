// The tables against the baked pictures and fonts.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/state/BuildingKind.h"
#include "core/widgets/Pictures.h"
#include "engine/app/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/BitmapFont.h"
#include "engine/graphics/OutlineFont.h"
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

/// How far each figure's ink stands from the ink of the same figure after it, as in "44", in ems.
using Gaps = std::map<char, double>;

constexpr std::string_view figures = "0123456789";

/// As the labels lay them out. A letter's box holds its outline, and one clear pixel on each side of that, which is
/// the same for every figure.
Gaps gapsIn(const engine::BitmapFont& font, float em) {
    Gaps gaps;
    for (const char figure : figures) {
        const auto letters = font.layOut(std::string(2, figure)).letters;
        gaps[figure] = (letters.at(1).rect.left() - letters.at(0).rect.right()) / em;
    }
    return gaps;
}

/// From the first column that shows anything to the last.
int inkWidth(const engine::Image& line) {
    int first = line.width;
    int last = -1;
    for (int row = 0; row < line.height; ++row) {
        for (int column = 0; column < line.width; ++column) {
            if (line.at(column, row).alpha == 0) continue;
            first = std::min(first, column);
            last = std::max(last, column);
        }
    }
    return last - first + 1;
}

/// As the text boxes draw them, kerning and all.
Gaps gapsIn(engine::OutlineFont& font, int em) {
    Gaps gaps;
    for (const char figure : figures) {
        const int one = inkWidth(font.render(std::string(1, figure), em));
        const int two = inkWidth(font.render(std::string(2, figure), em));
        gaps[figure] = static_cast<double>(two - 2 * one) / em;
    }
    return gaps;
}

double median(const Gaps& gaps) {
    std::vector<double> sorted;
    for (const auto& [figure, gap] : gaps) sorted.push_back(gap);
    std::ranges::sort(sorted);
    return (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
}

std::string inPercent(const Gaps& gaps) {
    std::string shown;
    for (const auto& [figure, gap] : gaps) shown += fmt::format(" {}: {:.1f}%", figure, 100 * gap);
    return shown;
}

TEST_F(Content, EveryFigureStandsAsFarFromTheNextAsTheOthersDoInEveryFont) {
    // Within a twentieth of an em of the median figure, so that "4471" does not read as "4 471".
    game.launch();
    std::map<std::string, Gaps> fonts;
    // At the sizes that art/kit/fonts.py cuts them at.
    for (const auto& [file, em] : {std::pair{"font_inapp_button.fnt", 20.0F}, {"fnt_font_white_33.fnt", 30.0F}}) {
        fonts[file] = gapsIn(*game.engine().font(file), em);
    }
    engine::OutlineFont typeface(game.outside.assets, "arial");
    fonts["fonts/arial.ttf"] = gapsIn(typeface, 200);

    for (const auto& [file, gaps] : fonts) {
        for (const auto& [figure, gap] : gaps) {
            EXPECT_LE(std::abs(gap - median(gaps)), 0.05 + 1e-6)
                << file << ": the " << figure << " stands apart. In % of the em:" << inPercent(gaps);
        }
    }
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
