#include "bench/FullTown.h"

#include <algorithm>

#include "core/dialogs/Dialog.h"
#include "core/state/BuildingKind.h"
#include "engine/app/Engine.h"
#include "tests/support/Towns.h"
#include "town/Grid.h"

namespace velkandrum {
namespace {

/// Ripe fields, which have the most pictures, take turns with decorations.
void fillEveryTile(PlayerClass& player) {
    constexpr std::array decorations{20, 21, 23, 25, 28, 29, 31, 38, 41};
    for (int tile = 0; tile < Tile::columns * Tile::rows; ++tile) {
        if (std::ranges::find(player.tiles, tile, &HouseObject::tile) != player.tiles.end()) continue;
        HouseObject& cell = *player.tiles.emplace_back(create<HouseObject>());
        cell.tile = tile;
        cell.isenable = true;
        cell.id = tile % 2 == 0 ? BuildingKind::field : decorations.at(tile % decorations.size());
        if (cell.id != BuildingKind::field) continue;
        cell.hoid = 1 + tile / 2 % 10;
        cell.lv = 3;
    }
}

}  // namespace

FullTown::FullTown() : Game({1280, 768}) {
    log::setLevel(log::Level::Warning);
    Setup setup = busyTown();
    setup.level = 30;
    setup.prepare = [stockUp = setup.prepare](PlayerClass& player) {
        stockUp(player);
        fillEveryTile(player);
    };
    enterTown(setup);
    wait(2);
}

void FullTown::touch(const Node& node) {
    const Vec2 point = inWindow(placeOf(node));
    engine().touchBegan(0, point);
    engine().touchEnded(0, point);
}

void FullTown::closeDialog() {
    wait(0.7F);
    showsPicture("close.png", find<Dialog>()) ? tapButton("close.png") : tapButton(Text::Cancel);
}

}  // namespace velkandrum
