#include "core/FrameNames.h"
#include "payments/OpenCave.h"
#include "tests/support/PaymentSteps.h"

namespace velkandrum {
namespace {

using namespace payments;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Cave : public GameTest {
protected:
    void enterWith(int money) {
        game.enterTown({.gold = 0, .money = money});
        openCave(game);
        game.wait(1);
    }

    std::vector<int> finds() const {
        std::vector<int> amounts;
        for (const AppObject* row : game.findAll<AppObject>()) amounts.push_back(row->id);
        return amounts;
    }
};

TEST_F(Cave, ADrawIsFreeEveryHalfHourEvenAcrossACrash) {
    enterWith(39);
    game.outside.random.script({0.5F});
    game.tapButton(Text::Free);
    EXPECT_THAT(finds(), ElementsAre(500));

    game.crashAndRestart();
    openCave(game);
    EXPECT_THAT(game.texts(), Contains(StartsWith("00:29:5")));
    game.tapButton(Text::DrawOnce);
    EXPECT_TRUE(game.shows(Text::NotEnough));
    EXPECT_EQ(game.character().money, 39);
    EXPECT_EQ(game.character().gold, 500);
    game.tapButton(Text::Ok);

    game.skip(static_cast<int>(game.character().timebuysilver - game.outside.clock.now()) - 1);
    EXPECT_TRUE(game.shows("00:00:01"));
    game.skip(1);
    EXPECT_TRUE(game.shows(Text::Free));

    game.skip(-60);
    EXPECT_FALSE(game.shows(Text::Free));
}

TEST_F(Cave, TenDrawsAreListedInOrderAndLeaveTheFreeOneAlone) {
    enterWith(420);
    game.outside.random.script({0, 0.33F, 0.34F, 0.66F, 0.67F, 0.99F, 1, 0.5F, 0.5F, 0.5F, 0.5F, 0.9F});
    game.tapButton(Text::DrawTen);
    EXPECT_THAT(finds(), ElementsAre(2000, 2000, 500, 500, 1000, 1000, 2000, 500, 500, 500));
    EXPECT_TRUE(game.shows("10500"));

    game.tapButton(Text::Free);
    game.tapButton(Text::DrawOnce);
    EXPECT_THAT(finds(), ElementsAre(1000));
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "0");
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "12000");
}

TEST_F(Cave, RefusesTenDrawsOneShortAndClosesOnTheButtonsLowerHalf) {
    enterWith(379);
    game.tapButton(Text::DrawTen);
    EXPECT_TRUE(game.shows(Text::NotEnough));
    EXPECT_EQ(game.character().money, 379);
    game.tapButton(Text::Ok);

    game.tapAt(game.placeOf(game.button(frames::close)) - Vec2{0, 12});
    EXPECT_EQ(game.find<OpenCave>(), nullptr);
}

}  // namespace
}  // namespace velkandrum
