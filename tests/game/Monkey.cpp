/*
 * Throws random events at a running game and can then check that the game still leads back to a
 * working town. One call to act() draws a habit by weight, performs it, lets a little time pass
 * and builds a draw list. returnToTheTown() works with a plan instead: it drops the touches,
 * closes what is open step by step and then opens and closes a view to prove that the town
 * answers. Both work on the same Game, and the random choices come from the shared Dice, so the
 * order of the draws shapes a run.
 */
#include "tests/game/Monkey.h"

#include "core/FrameNames.h"
#include "core/dialogs/Dialog.h"
#include "engine/app/Engine.h"
#include "engine/widgets/TextBox.h"
#include "town/HouseView.h"

namespace velkandrum {
namespace {

constexpr int firstFinger = 0;
// Kept apart from the tapping finger because its touch can stay down from one act() to the next.
constexpr int secondFinger = 1;

}  // namespace

void Monkey::act() {
    struct Habit {
        void (Monkey::*deed)();
        int perThousand;
    };
    // The weights add up to 1000, the top of the roll below. If one changes, another must make up
    // for it, or the search could end past the table.
    static constexpr std::array habits{
        Habit{&Monkey::tapAButton, 480},
        Habit{&Monkey::tapACell, 200},
        Habit{&Monkey::tapAnywhere, 60},
        Habit{&Monkey::drag, 110},
        Habit{&Monkey::useASecondFinger, 50},
        Habit{&Monkey::pressBack, 8},
        Habit{&Monkey::type, 30},
        Habit{&Monkey::jumpTheClock, 35},
        Habit{&Monkey::callFromJava, 8},
        Habit{&Monkey::visitTheBackground, 3},
        Habit{&Monkey::answerTheGateway, 15},
        Habit{&Monkey::killAndRestart, 1},
    };
    int roll = dice.roll(1, 1000);
    // Takes the weights off the roll until nothing is left: 700 becomes 220, then 20, then -40,
    // which picks tapAnywhere. The roll is captured by reference so that the remainder carries
    // over to the next entry.
    const auto habit =
        std::ranges::find_if(habits, [&roll](const Habit& each) { return (roll -= each.perThousand) <= 0; });
    (this->*habit->deed)();

    // 0.45 is listed twice and so comes up twice as often as any other wait.
    game.wait(dice.pick(std::array{0.0F, 0.02F, 0.1F, 0.25F, 0.45F, 0.45F}));
    // Done here as well so that a state is drawn even if the wait was 0.
    game.engine().buildDrawList();
    game.outside.log.clear();
}

Vec2 Monkey::anywhere() {
    // Reaches 10 units past the edges of an 800 by 480 scene, so touches just outside it occur
    // too.
    return {dice.roll(-10, 810), dice.roll(-10, 490)};
}

void Monkey::touch(int finger, Vec2 point) {
    game.engine().touchBegan(finger, game.inWindow(point));
    game.engine().touchEnded(finger, game.inWindow(point));
}

/// Mostly one of the frontmost dialog's, or the monkey would hardly get anywhere.
void Monkey::tapAButton() {
    // With no dialog open, find gives null and the search covers the whole scene, as it does one
    // time in eight anyway.
    auto buttons = game.findAll<MenuItem>(dice.oneIn(8) ? nullptr : game.find<Dialog>());
    std::erase_if(buttons, [](const MenuItem* button) { return !button->isInScene() || !button->isEnabled(); });
    if (!buttons.empty()) touch(firstFinger, game.placeOf(*dice.pick(buttons)));
}

/// Wherever it is: a point beyond the window stands for the scrolling that would bring it in.
void Monkey::tapACell() {
    auto cells = game.findAll<HouseObject>();
    if (!dice.oneIn(4)) {
        std::erase_if(cells,
                      [this](const HouseObject* cell) { return game.player().houses.find(cell->id)->type < -1; });
    }
    if (!cells.empty()) touch(firstFinger, game.placeOf(*dice.pick(cells)));
}

void Monkey::tapAnywhere() {
    touch(firstFinger, anywhere());
}

/// Half of them start in the middle, where a new building's ghost appears.
void Monkey::drag() {
    const Vec2 from = dice.oneIn(2) ? Vec2{400, 240} : anywhere();
    game.drag(from, anywhere());
}

/// It comes down, moves, lifts or is cancelled in any order, and stays down while the first goes on tapping.
void Monkey::useASecondFinger() {
    const auto buttons = game.findAll<MenuItem>();
    // The point is worked out before the choice, so a cancel uses up the same draws as the other
    // events.
    const Vec2 point = game.inWindow(buttons.empty() || dice.oneIn(2) ? anywhere() : game.placeOf(*dice.pick(buttons)));
    // Out of six, two touches begin, two end, one moves and one is cancelled; an end or a move may
    // come with no touch down.
    switch (dice.roll(1, 6)) {
        case 1: return game.engine().touchCancelled(secondFinger);
        case 2: return game.engine().touchMoved(secondFinger, point);
        case 3:
        case 4: return game.engine().touchEnded(secondFinger, point);
        default: return game.engine().touchBegan(secondFinger, point);
    }
}

void Monkey::pressBack() {
    game.engine().keyReleased(engine::Key::Back);
}

void Monkey::type() {
    for (TextBox* box : game.findAll<TextBox>()) {
        touch(firstFinger, game.placeOf(*box));
        for (int left = dice.roll(0, 12); left > 0; --left) game.engine().editKeyPressed(engine::EditKey::Backspace);
        // The texts hold multi-byte characters, form separators, format specifiers, markup and
        // bytes that are not valid UTF-8.
        game.engine().textTyped(
            dice.pick(std::array{"Bình An", "1234&=5", "%s%n%d", "<a b=\"'/>", "🌾", "\xff\xc3x", "x"}));
    }
}

void Monkey::jumpTheClock() {
    // Seconds, from a moment to more than a year, forwards and backwards.
    game.outside.clock.advance(
        dice.pick(std::array{5, 60, 700, 4000, 90'000, 40'000'000, -5, -700, -90'000, -40'000'000}));
}

void Monkey::callFromJava() {
    const auto report = dice.oneIn(2) ? AppDelegate::reportPurchase : AppDelegate::reportSocial;
    // The value is rolled now and not when the queue runs, so the order of the draws does not
    // depend on the queue.
    game.outside.mainQueue.post([report, value = dice.roll(-1, 8)] { report(value); });
}

void Monkey::visitTheBackground() {
    game.application().enterBackground();
    // The report and the answer arrive while the game is in the background, and one short wait
    // passes before it returns.
    callFromJava();
    answerTheGateway();
    game.wait(0.02F);
    game.application().enterForeground();
}

void Monkey::answerTheGateway() {
    if (game.outside.http.pending() == 0) return;
    game.outside.http.answer(dice.pick(std::array{"00||||||||||20000", "00", "07|", "<html>", ""}));
}

void Monkey::killAndRestart() {
    game.crashAndRestart();
}

void Monkey::returnToTheTown() {
    // The second finger may still be down from an earlier event and would disturb the taps that
    // follow.
    game.engine().cancelAllTouches();
    // A step deals with one dialog or button; the loop ends early once a step finds nothing to
    // leave.
    for (int steps = 0; steps < 12 && stepTowardsTheTown(); ++steps) game.wait(0.7F);

    ASSERT_EQ(game.find<Dialog>(), nullptr) << "stuck at " << testing::PrintToString(game.texts(game.find<Dialog>()));
    game.tapButton(frames::buildingShopButton);
    ASSERT_NE(game.find<HouseView>(), nullptr) << "the town does not answer";
    game.tapButton(frames::close);
}

bool Monkey::stepTowardsTheTown() {
    answerTheGateway();
    if (auto* dialog = game.find<Dialog>()) {
        game.settle();
        // Settling may have closed or replaced the dialog, so the old pointer is compared but not
        // used, and the next step looks again.
        if (game.find<Dialog>() != dialog) return true;
        if (!tapIfShown(frames::close, dialog)) game.tapButton(Text::Cancel);
        return true;
    }
    // Stops at the first button that is shown, so one step makes one tap at most; false means that
    // nothing is left to leave.
    return tapIfShown(frames::playButton) || tapIfShown(frames::stopPlacingButton) || tapIfShown(frames::endEditButton);
}

bool Monkey::tapIfShown(std::string_view frame, Node* parent) {
    // Remembered before the tap, since the tap may take the picture away.
    const bool isShown = game.showsPicture(frame, parent);
    if (isShown) game.tapButton(frame);
    return isShown;
}

void expectNothingOverdrawn(const PlayerClass& player) {
    EXPECT_GE(player.character->gold, 0);
    EXPECT_GE(player.character->money, 0);
    EXPECT_GE(player.character->thecup, 0);
    for (const auto& good : player.heroes) EXPECT_GE(good->count, 0) << good->name;
    // The smaller of the two shows whether either is below 0: 3 and -1 give -1.
    for (const auto& item : player.items) EXPECT_GE(std::min(item->count, item->countshop), 0) << item->name;
}

}  // namespace velkandrum
