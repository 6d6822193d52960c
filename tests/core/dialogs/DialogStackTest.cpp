/*
 * Checks that a tap reaches only what is in front, even when the input of the screen or dialog
 * beneath has been switched back on. Each case opens one thing over another, calls setEnable(true)
 * on the lower one, touches it and then looks for a trace that only an answer from it would leave.
 * One test runs through all the cases, each with a game of its own, and expects no such trace.
 */
#include "app/menu.h"
#include "inventory/BagView.h"
#include "inventory/BagViewGo.h"
#include "inventory/ShopView.h"
#include "inventory/ShopViewGo.h"
#include "payments/OpenGold.h"
#include "payments/OpenGoldNapthe.h"
#include "tests/support/PaymentSteps.h"
#include "tests/support/ShippedIds.h"
#include "tests/town/Town.h"
#include "town/HouseView.h"
#include "town/city.h"

namespace velkandrum {
namespace {

using namespace payments;

/// Something open over a screen or a dialog, whose own input switch is then wrongly put back on.
struct Case {
    const char* what;
    /// Opens both, and turns the input of the one beneath back on.
    std::function<void(Game&)> open;
    /// Touches the one beneath.
    std::function<void(Game&)> touch;
    /// Whether the one beneath answered.
    std::function<bool(const Game&)> hasAnswered;
};

/// With four pouches on offer.
void openShop(Game& game) {
    game.enterTown({.money = 100});
    // Fixes the shop's random draws, so that the offer is the same on each run and holds the small
    // pouch that the cases tap.
    game.outside.random.script({0, 0.59F, 0.25F, 0.1F, 0.6F, 0.5F, 0, 0, 0.1F, 1});
    game.tapBuilding(BuildingKind::marketStall);
    game.settle();
}

template <class View>
View& shown(const Game& game) {
    // Throws when the dialog is not there, so a case whose opening went wrong fails with a message
    // and does not pass for lack of an answer.
    View* const found = game.find<View>();
    if (!found) throw std::logic_error("The dialog is not shown");
    return *found;
}

city& townOf(const Game& game) {
    // A cast to a reference throws std::bad_cast if the town is of another class, where a cast to
    // a pointer would give null.
    return dynamic_cast<city&>(*game.town());
}

// Shares the touch and the sign among the cases with the town beneath: the shop button would open
// a HouseView. openOver is captured by value, because the case outlives the argument.
Case underTheTown(const char* what, const std::function<void(Game&)>& openOver) {
    return {what,
            [openOver](Game& game) {
                game.enterTown();
                openOver(game);
                townOf(game).setEnable(true);
            },
            [](Game& game) { game.tapButton(townButton::shop); },
            [](const Game& game) { return game.find<HouseView>() != nullptr; }};
}

TEST(DialogStack, OnlyWhatIsInFrontIsTouchedThoughTheInputBeneathIsSwitchedOn) {
    const std::array cases{
        Case{"the bag under its quantity dialog",
             [](Game& game) {
                 // A tab is disabled once it is chosen, so a disabled factory tab would mean that
                 // the bag took the tap.
                 game.enterTown({.goods = {{goods::corn, 3}}});
                 game.tapBuilding(BuildingKind::barn);
                 game.tapRow(goods::corn);
                 shown<BagView>(game).setEnable(true);
             },
             [](Game& game) { game.tapButton(Text::TabFactoryGoods); },
             [](const Game& game) { return !game.button(Text::TabFactoryGoods).isEnabled(); }},
        Case{"the shop under its quantity dialog",
             [](Game& game) {
                 // Refresh leads to a confirmation with a Cancel button, so Cancel on screen would
                 // mean that the shop answered.
                 openShop(game);
                 game.tapRow(items::smallPouch);
                 shown<ShopView>(game).setEnable(true);
             },
             [](Game& game) { game.tapButton(Text::Refresh); },
             [](const Game& game) { return game.shows(Text::Cancel); }},
        Case{"the shop under its renewal confirmation",
             [](Game& game) {
                 // Cancel already shows here, on the confirmation itself, so this case taps a row
                 // and looks for the quantity dialog instead.
                 openShop(game);
                 game.tapButton(Text::Refresh);
                 shown<ShopView>(game).setEnable(true);
             },
             [](Game& game) { game.tapRow(items::smallPouch); },
             [](const Game& game) { return game.find<ShopViewGo>() != nullptr; }},
        Case{"the shop as it closes",
             [](Game& game) {
                 openShop(game);
                 // Activated directly, without waiting for the motion to end, as shown() needs the
                 // closing shop to be still there.
                 game.button("close.png").activate();
                 shown<ShopView>(game).setEnable(true);
             },
             [](Game& game) { game.tapButton(Text::Refresh); },
             [](const Game& game) { return game.shows(Text::Cancel); }},
        Case{"the card top-up under its card form",
             [](Game& game) {
                 game.enterTown();
                 openCardPacks(game);
                 // This opens the first card form, so only a second one would show that the list
                 // beneath answered.
                 game.tapRow(0);
                 shown<OpenGold>(game).setEnable(true);
             },
             [](Game& game) { game.tapRow(3); },
             [](const Game& game) { return game.findAll<OpenGoldNapthe>().size() > 1; }},
        Case{"the card form under its pending request",
             [](Game& game) {
                 game.enterTown();
                 game.player().gateway.emplace().url = "https://gateway.example/";
                 openCardPacks(game);
                 game.tapRow(0);
                 // Leaves one request pending, so the form answered only if the count goes above
                 // 1.
                 sendCard(game);
                 shown<OpenGoldNapthe>(game).setEnable(true);
             },
             [](Game& game) { game.tapButton(Text::TopUp); },
             [](const Game& game) { return game.outside.http.requests.size() > 1; }},
        underTheTown("the town under a confirmation", [](Game& game) { game.tapButton(townButton::video); }),
        underTheTown("the town under a dialog", [](Game& game) { game.tapBuilding(BuildingKind::barn); }),
        Case{"the menu under its language chooser",
             [](Game& game) {
                 game.start();
                 game.tapButton("btlanguge0.png");
                 shown<menu>(game).setEnable(true);
             },
             [](Game& game) { game.tapButton("btplaygo.png"); },
             [](const Game& game) { return game.town() != nullptr; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new game for each case, so that no dialog, request or setting carries over to the
        // next.
        Game game;
        each.open(game);
        each.touch(game);
        EXPECT_FALSE(each.hasAnswered(game));
    }
}

}  // namespace
}  // namespace velkandrum
