/*
 * Drives the widgets with taps, drags and waiting time in a running game and checks what they
 * report and where they end up. The fixture starts the game, switches the start menu off and adds
 * the widget under test on top of it. Lists and their rows report to a recording town, so a test
 * can compare the exact order of events.
 */
#include "app/menu.h"
#include "core/widgets/Labels.h"
#include "core/widgets/ListApp.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/PriceTag.h"
#include "core/widgets/RuneClass.h"
#include "tests/support/Game.h"
#include "tests/support/RecordingTown.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Widgets on the start menu, in a window that stretches the canvas unevenly.
class Widgets : public testing::Test {
protected:
    Widgets() {
        game.start();
        game.find<menu>()->setEnable(false);
    }

    template <class T>
    T& add() {
        return game.find<menu>()->addChild(create<T>(), 900);
    }

    // The window reaches from y 20 to 355 and shows fewer than five of the ten 75-high rows, so
    // the list has room to scroll.
    ListApp& addListOfTenRows(bool noTouchSelect) {
        auto& list = add<ListApp>();
        list.setDelegate(town);
        list.setTable(
            {.window = {{20, 20}, {660, 335}}, .cell = {660, 75}, .vertical = true, .noTouchSelect = noTouchSelect});
        for (int id = 1; id <= 10; ++id) {
            AppObject& row = list.addRow(id, "mvlistbig.png");
            row.setDelegate(town, Code::AchievementClaim);
            row.addButton(frames::actionButton, Text::Ok, {600, 35}, true);
        }
        list.setPro();
        return list;
    }

    Game game{{1920, 1080}};
    RecordingTown town{game};
};

TEST_F(Widgets, AListReportsItsFirstRowATouchedRowAndARowsButton) {
    ListApp& list = addListOfTenRows(false);
    list.setPro(true);
    // Rows are counted down from the top edge at 355, so three and a half rows below it is the
    // middle of row 4.
    game.tapAt({100, 355 - 3.5F * 75});
    game.tapRow(10);
    EXPECT_THAT(town.reports,
                ElementsAre(Report{Code::List, 1}, Report{Code::List, 4}, Report{Code::AchievementClaim, 10}));
}

TEST_F(Widgets, ARowSwitchedOffByItsOwnerOutlastsTheListsSwitch) {
    ListApp& list = addListOfTenRows(true);
    list.findRow(2)->setEnable(false);

    list.setEnable(false);
    list.setPro(true);
    game.tapRow(1);
    game.drag({100, 100}, {100, 300});
    EXPECT_THAT(town.reports, IsEmpty());
    EXPECT_EQ(list.table->scrollOffset(), 0);

    list.setEnable(true);
    // Hits row 1 beside its button. The list was made without selection by touch, so this reports
    // nothing.
    game.tapAt({100, 300});
    game.tapRow(1);
    // Row 2 was switched off on its own, and enabling the list must not undo that.
    game.tapRow(2);
    EXPECT_THAT(town.reports, ElementsAre(Report{Code::AchievementClaim, 1}));
}

TEST_F(Widgets, AnotherTabsRowsStartAtTheFirstAndARefillKeepsItsPlace) {
    ListApp& list = addListOfTenRows(true);
    ChoiceGroup tabs;
    tabs.setList(list);
    const auto refill = [&](int tab) {
        tabs.choose(tab);
        list.clear();
        for (int id = 1; id <= 10; ++id) list.addRow(id * tab, "mvlistbig.png");
        list.setPro();
    };
    refill(1);

    game.drag({100, 100}, {100, 300});
    // Lets the glide after the drag run out, so that the offset noted next is final.
    game.wait(3);
    const float scrolled = list.table->scrollOffset();
    ASSERT_GT(scrolled, 0);
    refill(1);
    EXPECT_EQ(list.table->scrollOffset(), scrolled);

    // Even while the rows before still glide.
    game.drag({100, 100}, {100, 300});
    ASSERT_TRUE(list.table->isScrolling());
    refill(2);
    game.wait(3);
    EXPECT_EQ(list.table->scrollOffset(), 0);
}

TEST_F(Widgets, ABarGlidesToItsValueFromTheEdgeThatItsTypeNames) {
    using enum RuneClass::Type;
    struct Case {
        RuneClass::Type type;
        int value;
        Rect filled;
    };
    // The bar is 90 by 14 around its own centre, so x runs from -45 to 45. Half of it is 45 wide,
    // starting at -45 from the left and at 0 from the right; upwards it is 7 high over the full
    // width. 150 is capped to a full bar and -5 to an empty one.
    for (const Case& each : {Case{FromLeft, 50, {{-45, -7}, {45, 14}}}, Case{FromRight, 50, {{0, -7}, {45, 14}}},
                             Case{Upwards, 50, {{-45, -7}, {90, 7}}}, Case{FromLeft, 150, {{-45, -7}, {90, 14}}},
                             Case{FromLeft, -5, {{-45, -7}, {0, 14}}}}) {
        auto& bar = add<RuneClass>();
        bar.setPro(0, RuneClass::thinBar, {90, 14}, {100, 100}, each.type);
        bar.setMax(100);
        bar.setValue(each.value);
        game.wait(0.6F);
        EXPECT_EQ(bar.mask->boundingBox(), each.filled) << each.value;
    }
}

TEST_F(Widgets, APriceIsCentredWithItsPictureAndRedOnlyWhenShort) {
    PriceTag& tag = addPriceTag(*game.find<menu>(), {75, 40});
    tag.show(3000, Currency::Gold, game.character());
    const Label& number = game.label("3000");
    EXPECT_EQ(number.color(), colors::green);
    // The picture's right edge lies as far from the centre as the number's left edge, so the pair
    // as a whole is centred.
    EXPECT_NEAR(number.boundingBox().left(), -game.find<Sprite>(&tag)->boundingBox().right(), 0.01);

    // The label found above is still used after this call, so a new price has to change it in
    // place.
    tag.show(101, Currency::Money, game.character());
    EXPECT_EQ(number.color(), colors::red);
    EXPECT_THAT(game.pictures(&tag), ElementsAre(frames::ofCurrency(Currency::Money)));
}

TEST_F(Widgets, ThePopInWaitsAndThenSettles) {
    auto& picture = add<Sprite>();
    lvaction(picture, 1);
    game.wait(0.9F);
    EXPECT_EQ(picture.opacity(), 0);
    // Brings the total to 1.35 seconds, by which time the picture must be fully opaque and at
    // exactly its normal size.
    game.wait(0.45F);
    EXPECT_EQ(picture.opacity(), 255);
    EXPECT_EQ(picture.scale(), 1);
}

}  // namespace
}  // namespace velkandrum
