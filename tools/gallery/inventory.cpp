/*
 * Shows the bag, the market stall, the achievements, the rankings and the level-up dialog. The
 * screens build on each other: selling and opening start from the bag, soldOut from buying, and
 * buying from the shop. A change to an earlier step therefore alters the pictures that follow from
 * it.
 */
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "tests/support/Towns.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

void bag(Game& game) {
    game.enterTown(busyTown());
    game.tapBuilding(BuildingKind::barn);
}

void selling(Game& game) {
    bag(game);
    game.tapRow(10);
    game.tapButton(frames::plusButton);
}

void opening(Game& game) {
    bag(game);
    game.tapButton(Text::TabItems);
    game.tapRow(12);
}

void shop(Game& game) {
    game.enterTown(busyTown());
    game.tapBuilding(BuildingKind::marketStall);
    game.wait(2);
}

void buying(Game& game) {
    shop(game);
    const auto& items = game.player().items;
    // Taps the first item flagged isshop. The result of find is dereferenced unchecked, so the
    // shop must offer at least one item by then.
    game.tapRow((*std::ranges::find(items, true, &ItemObjectOpen::isshop))->id);
}

void soldOut(Game& game) {
    buying(game);
    game.tapButton(Text::Buy);
    game.wait(6);
}

void askingToRefresh(Game& game) {
    shop(game);
    game.tapButton(Text::Refresh);
}

void achievements(Game& game) {
    game.enterTown({.prepare = [](PlayerClass& player) {
        // The first achievement gets both flags and the second just isok, so the list shows two
        // different states side by side.
        player.archis.nth(0).isok = player.archis.nth(0).isget = player.archis.nth(1).isok = true;
    }});
    game.tapBuilding(BuildingKind::trophyHall);
}

void ranking(Game& game) {
    game.enterTown({.level = 68});
    game.tapBuilding(BuildingKind::hallOfFame);
}

/// A new player comes last.
void rankingEnd(Game& game) {
    game.enterTown();
    game.tapBuilding(BuildingKind::hallOfFame);
    dragListToItsEnd(game, {0, 250});
}

void levelUp(Game& game) {
    game.enterTown({.level = 12});
    // Sends the code straight to the town, which spares the picture from having to earn the
    // experience first.
    game.town()->actionDelegate(Code::OrdersLevelUp, 0);
    game.settle();
}

const Screens screens{
    {"inventory-bag", bag},
    {"inventory-sell", selling},
    {"inventory-open", opening},
    {"inventory-shop", soldOut},
    {"inventory-buy", buying},
    {"inventory-achievements", achievements},
    {"inventory-ranking", ranking},
    {"inventory-level-up", levelUp},
    {"inventory-refresh", askingToRefresh},
    {"inventory-ranking-end", rankingEnd},
};

}  // namespace
}  // namespace velkandrum::gallery
