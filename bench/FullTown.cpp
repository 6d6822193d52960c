/*
 * Launches the game, lets it load its pictures, then enters a town with no free tile, where single
 * taps can be timed and dialogs closed again. The tiles are filled by the setup's prepare hook,
 * after the hook of busyTown has run, so the cells that it put down are kept.
 */
#include "bench/FullTown.h"

#include <algorithm>

#include "bench/Stopwatch.h"
#include "core/FrameNames.h"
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
        // Even tiles become fields. Tile 7 is odd and takes entry 7 % 9 = 7 of the decorations,
        // which is 38.
        cell.id = tile % 2 == 0 ? BuildingKind::field : decorations.at(tile % decorations.size());
        if (cell.id != BuildingKind::field) continue;
        // Runs from 1 to 10 and starts again: tile 18 gives 1 + 9 = 10, tile 20 gives 1.
        cell.hoid = 1 + tile / 2 % 10;
        cell.lv = 3;
    }
}

}  // namespace

FullTown::FullTown() : Game({1280, 768}) {
    log::setLevel(log::Level::Warning);

    // Loads and uploads what it would on a display.
    launch();
    engine().textureCache().startLoadingAhead();
    for (int frame = 0; frame < 30; ++frame) {
        wait(0.1F);
        engine().render();
        engine().screenshot();
    }

    Setup setup = busyTown();
    setup.level = 30;
    // The capture copies the old hook before the assignment replaces it.
    setup.prepare = [stockUp = setup.prepare](PlayerClass& player) {
        stockUp(player);
        fillEveryTile(player);
    };
    enterTown(setup);
    wait(2);
}

double FullTown::touch(const Node& node) {
    if (const auto* cell = dynamic_cast<const HouseObject*>(&node)) scrollTo(*cell);
    const Vec2 point = inWindow(placeOf(node));
    engine().touchBegan(0, point);
    // Only the end of the touch is timed, since that is when the town acts on a tap.
    return millisecondsOf([&] { engine().touchEnded(0, point); });
}

void FullTown::closeDialog() {
    wait(0.7F);
    showsPicture(frames::close, find<Dialog>()) ? tapButton(frames::close) : tapButton(Text::Cancel);
}

}  // namespace velkandrum
