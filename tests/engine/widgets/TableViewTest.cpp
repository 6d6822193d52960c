/*
 * Checks scrolling, clipping and touches of a list whose data source and delegate are the fixture
 * itself. The rows are built once and kept in `rows`, and cells borrow them as they come into
 * view, so they must be filled before reloadData. At scale 2 a row is 50 high on screen, and a
 * drag of 100 moves the offset by 50.
 */
#include "engine/widgets/TableView.h"
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Twenty rows of 100 x 25, each with a button at its left end, drawn at twice their size.
/// The list's window reaches from (100, 50) to (300, 250).
class Tables : public SceneFixture, public TableDataSource, public TableDelegate {
protected:
    Tables() {
        for (int index = 0; index < 20; ++index)
            addButton(*rows.emplace_back(create<Node>()), std::to_string(index), {10, 12.5});
        table.setPosition({150, 100});
        table.setScale(2);
        table.setDelegate(this);
        table.reloadData();
    }

    std::size_t cellCount() const override { return rows.size(); }
    Size cellSize() const override { return {100, 25}; }
    void fillCell(Node& cell, std::size_t index) override { cell.addChild(rows[index]); }
    void cellTouched(std::size_t index) override { events.push_back("cell " + std::to_string(index)); }

    void drag(Vec2 from, Vec2 to) {
        engine.touchBegan(0, from);
        for (int frame = 1; frame <= 10; ++frame) {
            // Ten moves with a frame between them give the finger a speed, so the list can glide
            // on after the release.
            engine.touchMoved(0, from + (to - from) * (static_cast<float>(frame) / 10));
            engine.step(1.0F / 60);
        }
        engine.touchEnded(0, to);
    }

    Node::Children rows;
    TableView& table = scene.addChild(create<TableView>(*this, Size{100, 100}, TableView::Direction::Vertical));
};

TEST_F(Tables, RowsAreDrawnAndAnswerOnlyInsideTheWindow) {
    addButton(scene, "behind", {120, 35}, -1).setNormalFrame("blue");
    table.setScrollOffset(12.5F);
    // Half a row is scrolled off, so the buttons of rows 0 and 4 are centred on the window's edges
    // at 250 and 50. The taps at 255 and 40 fall on their cut-off halves: the first meets nothing,
    // the second the button behind. (250, 200) is 75 below the top of row 0, which is row 1.
    for (const Vec2 point : {Vec2{120, 245}, {120, 255}, {120, 55}, {120, 40}, {250, 200}}) tap(point);
    EXPECT_THAT(events, ElementsAre("0", "4", "behind", "cell 1"));
    EXPECT_THAT(colorsAt({{120, 248}, {120, 251}, {120, 51}, {120, 48}, {120, 40}}),
                ElementsAre(red, black, red, black, blue));
    EXPECT_EQ(engine.buildDrawList().batches().size(), 1);
}

TEST_F(Tables, ADragFromAButtonScrollsAndGlidesAndFiresNothing) {
    drag({120, 75}, {120, 175});
    EXPECT_NEAR(table.scrollOffset(), 50, 0.01);
    wait(3);
    EXPECT_GT(table.scrollOffset(), 100);
    EXPECT_FALSE(table.isScrolling());
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Tables, ATapOnAGlidingListOnlyCatchesIt) {
    // The drag leaves the offset near 50, two whole rows, so the tap falls on a button again and
    // still fires nothing.
    drag({120, 75}, {120, 175});
    tap({120, 125});
    EXPECT_FALSE(table.isScrolling());
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Tables, BothEndsBounceBack) {
    drag({200, 240}, {200, 60});
    EXPECT_LT(table.scrollOffset(), -10);
    wait(1);
    EXPECT_EQ(table.scrollOffset(), 0);

    table.scrollToCell(18);
    drag({200, 60}, {200, 240});
    wait(1);
    // Twenty rows of 25 less the window's 100 leave 400 as the furthest offset.
    EXPECT_EQ(table.scrollOffset(), 400);
    EXPECT_FALSE(table.isScrolling());
}

TEST_F(Tables, ARowKeepsItsActionsWhileItsCellIsReused) {
    rows[0]->run(action::sequence(action::delay(1), note("finished")));
    table.scrollToCell(19);
    wait(2);
    // Four rows fill the window, and a fifth is needed when two are cut.
    EXPECT_LE(table.children().size(), 5);
    EXPECT_THAT(events, ElementsAre());
    table.scrollToCell(0);
    wait(1);
    EXPECT_THAT(events, ElementsAre("finished"));
}

TEST_F(Tables, AButtonMayShortenItsOwnListWhichStaysWithinItsBounds) {
    // Resizing destroys the hold on the very row whose button is calling. Six rows then leave 6 *
    // 25 - 100 = 50 as the furthest offset.
    addButton(*rows[19], "", {80, 12.5}).setCallback([&] {
        rows.resize(6);
        table.reloadData();
    });
    table.scrollToCell(19);
    tap({260, 75});
    wait(1);
    EXPECT_EQ(table.scrollOffset(), 50);

    table.setTouchEnabled(false);
    drag({200, 240}, {200, 60});
    EXPECT_EQ(table.scrollOffset(), 50);
}

TEST_F(Tables, AHorizontalListRunsFromTheLeft) {
    // Both lists would show the same row nodes, so the first has to go.
    table.removeFromParent();
    auto& strip = scene.addChild(create<TableView>(*this, Size{250, 25}, TableView::Direction::Horizontal));
    strip.reloadData();
    tap({210, 12});
    drag({200, 12}, {100, 12});
    EXPECT_NEAR(strip.scrollOffset(), 100, 0.01);
    EXPECT_THAT(events, ElementsAre("2"));
}

}  // namespace
}  // namespace engine
