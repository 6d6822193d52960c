/*
 * Buys and chooses pets by tapping the rows of the dialog, then looks at the player and the save.
 * A tap on the next locked row buys that pet, and a further tap chooses it. The level of the
 * building's cell counts the pets owned, which is why the rows open in turn.
 */
#include "core/FrameNames.h"
#include "production/PetView.h"
#include "tests/production/Production.h"

namespace velkandrum {
namespace {

using PetHouse = ProductionTest;

constexpr int house = BuildingKind::petHouse;

TEST_F(PetHouse, PetsAreBoughtInTurnAndSurviveACrash) {
    visit({house}, {.money = 649});
    EXPECT_EQ(game.label("300", &game.row(2)).color(), colors::green);
    EXPECT_FALSE(canTapRow(3));

    game.tapRow(2);
    EXPECT_THAT(textsOfRow(2), testing::ElementsAre(game.text(Text::Select)));
    EXPECT_EQ(game.label("350", &game.row(3)).color(), colors::red);
    game.tapRow(3);
    EXPECT_TRUE(game.shows(Text::NotEnough));

    game.crashAndRestart();
    // 649 - 300 = 349, one short of the 350 for the next pet, so the refused tap took nothing.
    EXPECT_EQ(game.character().money, 349);
    EXPECT_EQ(game.cell(house).lv, 2);
    // Buying a pet does not choose it.
    EXPECT_EQ(game.character().petid, 1);
}

TEST_F(PetHouse, TheLastPetCanBeChosenAsSoonAsItIsBought) {
    visit({house, 4}, {.money = 450});
    game.tapRow(5);
    EXPECT_FALSE(game.shows(Text::Unlock));

    game.tapRow(5);
    EXPECT_EQ(game.find<PetView>(), nullptr);
    EXPECT_EQ(game.saved(SaveKind::Characters, "petid"), "5");
    const auto figures = game.findAll<Figure>();
    EXPECT_EQ(std::ranges::count(figures, GameLayer::petFigures.back(), &Figure::name), 1);

    game.tapBuilding(house);
    game.tapButton(frames::close);
    EXPECT_EQ(game.character().petid, 5);
}

}  // namespace
}  // namespace velkandrum
