/*
 * Shows the town itself: crops, seeds, the building shop, placing and editing, and the dialogs for
 * settings, names and rewards. Longer screens have functions of their own; the short ones are put
 * together in the table from small steps that inTurn runs one after another. Functions such as
 * press, tapCell and shopTab do nothing to the game themselves but return the step to be run
 * later.
 */
#include "tests/town/Town.h"

#include "core/Canvas.h"
#include "tests/support/Towns.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

constexpr const char* widestName = "WWWWWWWWWWWW";

/// The seven open fields get a crop each, at the three stages in turn.
void sow(Game& game) {
    // Index 0 gets crop 1 at stage 1 and index 2 crop 3 at stage 3; index 3 starts again at stage
    // 1 with crop 4, up to crop 7 at stage 1.
    for (int index = 0; index < 7; ++index) {
        HouseObject& plot = game.cell(BuildingKind::field, index);
        plot.hoid = index + 1;
        plot.lv = index % 3 + 1;
        plot.time = game.outside.clock.now() + 95;
    }
}

void crops(Game& game) {
    // The fields are sown through the captured game, not through the player that prepare is
    // handed.
    game.enterTown({.prepare = [&](PlayerClass&) { sow(game); }});
    game.tap(game.cell(BuildingKind::field, 3));
    game.wait(1);
}

void seeds(Game& game) {
    // Amounts of one and of five digits show whether the numbers fit their places.
    game.enterTown({.level = 30, .goods = {{goods::wheat, 12'345}, {9, 7}, {10, 99'999}}});
    game.tap(game.cell(BuildingKind::field, 2));
}

auto shopTab(Text tab) {
    // The tab is captured by value, because the step runs after shopTab has returned.
    return [tab](Game& game) {
        game.enterTown({.level = 5, .gold = 1500, .money = 20, .cells = {{BuildingKind::henCoop}}});
        game.tapButton(townButton::shop);
        game.tapButton(tab);
    };
}

/// After the buildings have been looked through to the last.
void gardenAfterBuildings(Game& game) {
    shopTab(Text::TabBuildings)(game);
    // The buildings are left scrolled to their end before the tab changes, so the picture shows
    // where the garden's list then starts.
    dragListToItsEnd(game, {-300, 0});
    game.tapButton(Text::TabGarden);
}

void placingBlocked(Game& game) {
    game.enterTown({.level = 30, .gold = 90'000, .money = 9000});
    beginPlacing(game, BuildingKind::tradingPost);
    // OK is pressed with the ghost still where it first appeared, since nothing has dragged it to
    // free ground.
    game.tapButton(townButton::ok);
}

void placingFitting(Game& game) {
    game.enterTown({.level = 30, .gold = 90'000, .money = 9000});
    beginPlacing(game, BuildingKind::henCoop);
    dragGhostToFreeGround(game, BuildingKind::henCoop);
    constexpr Vec2 besideGhost{100, 200};
    // Moves the map, not the ghost, until the ghost is in the middle of the canvas. A ghost 120 to
    // the right of the centre gives a drag of 120 to the left. The finger must start off the
    // ghost, or it would take hold of it.
    game.drag(besideGhost, besideGhost + canvas::center - game.placeOf(*ghostOf(game)));
}

void editMode(Game& game) {
    game.enterTown(busyTown());
    game.tapButton(townButton::edit);
}

void lifted(Game& game) {
    editMode(game);
    game.tapBuilding(BuildingKind::factory);
}

// Fills the top bar with the widest name and large numbers, to show whether everything still fits.
void enterAsTycoon(Game& game) {
    game.enterTown({.level = 100, .gold = maxBalance, .money = 1'234'567, .prepare = [](PlayerClass& player) {
                        player.character->name = widestName;
                        player.character->thecup = 123'456;
                        player.character->exp = 9000;
                    }});
}

void grownTown(Game& game) {
    Setup setup = busyTown();
    // Adds one of each kind from 20 to 31, twelve in all, to the cells that the busy town already
    // has.
    for (int decoration = flowerBed; decoration <= 31; ++decoration) setup.cells.push_back({decoration});
    // Replaces whatever prepare the busy town brought along.
    setup.prepare = [&](PlayerClass&) { sow(game); };
    game.enterTown(setup);
    game.drag({500, 240}, {400, 70});
    game.wait(1);
}

void enterAsNewcomer(Game& game) {
    game.enterTown();
}

/// Does one thing after the other.
auto inTurn(auto... steps) {
    // The steps are copied into the lambda, as it outlives this call. The comma fold runs them
    // from left to right, so a step may rely on those before it.
    return [=](Game& game) { (steps(game), ...); };
}

auto press(auto button) {
    return [button](Game& game) { game.tapButton(button); };
}

// Field 7 is the first one beyond the seven open fields, which have the indices 0 to 6.
auto tapCell(int kind, int index = 0) {
    return [=](Game& game) { game.tap(game.cell(kind, index)); };
}

// Ends after one press of OK; a screen that needs the answer to the question that follows adds
// another press.
auto propose(const char* name) {
    return inTurn(openNameDialog, [name](Game& game) { proposeName(game, name); });
}

// Has to run after the town is entered with its money and before the name is proposed.
void spendAll(Game& game) {
    game.character().money = 0;
}

// Building this constant registers the screens, and their order here is the order in which they
// run.
const Screens screens{
    {"town-first-view", inTurn(enterAsNewcomer, [](Game& game) { game.wait(2); })},
    {"town-crops", crops},
    {"town-seeds", seeds},
    {"town-shop-buildings", shopTab(Text::TabBuildings)},
    {"town-shop-plants", shopTab(Text::TabPlants)},
    {"town-shop-landmarks", shopTab(Text::TabLandmarks)},
    {"town-shop-garden", shopTab(Text::TabGarden)},
    {"town-shop-garden-after-buildings", gardenAfterBuildings},
    {"town-placing-fitting", placingFitting},
    {"town-placing-blocked", placingBlocked},
    {"town-edit", editMode},
    {"town-edit-lifted", lifted},
    {"town-expansion-field", inTurn(enterAsNewcomer, tapCell(BuildingKind::field, 7))},
    {"town-expansion-lock", inTurn(enterAsTycoon, tapCell(bramble))},
    {"town-settings", inTurn(enterAsNewcomer, press(townButton::settings))},
    {"town-settings-long-name", inTurn(enterAsTycoon, press(townButton::settings))},
    {"town-name-free", inTurn(enterAsNewcomer, openNameDialog)},
    {"town-name-paid", inTurn(enterAsTycoon, openNameDialog)},
    {"town-name-too-short", inTurn(enterAsNewcomer, propose("Al"))},
    {"town-name-taken", inTurn(enterAsNewcomer, propose("BapNgot"))},
    {"town-ask-rename", inTurn(enterAsNewcomer, propose("Rosalinde"))},
    {"town-ask-video", inTurn(enterAsNewcomer, press(townButton::video))},
    {"town-ask-share", inTurn(enterAsNewcomer, press(Text::Share))},
    {"town-ask-invite", inTurn(enterAsNewcomer, press(Text::Invite))},
    {"town-notice-renamed", inTurn(enterAsNewcomer, propose(widestName), press(Text::Ok))},
    {"town-notice-not-enough", inTurn(enterAsTycoon, spendAll, propose("Rosalinde"))},
    {"town-level-100", enterAsTycoon},
    {"town-grown", grownTown},
};

}  // namespace
}  // namespace velkandrum::gallery
