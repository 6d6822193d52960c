/*
 * Sets up a well-stocked town with money and buildings, and edits a town so that what it saves
 * differs from one version to the next.
 */
#include "tests/support/Towns.h"

#include "core/state/BuildingKind.h"

namespace velkandrum {

Setup busyTown() {
    const auto stockUp = [](PlayerClass& player) {
        for (const auto& good : player.heroes) good->count = 40;
        for (const auto& item : player.items) item->count = 2;
    };
    return {.level = 12,
            .gold = 30'000,
            .money = 400,
            .cells = {{BuildingKind::tradingPost},
                      {BuildingKind::factory},
                      {BuildingKind::henCoop},
                      {BuildingKind::cowShed},
                      {BuildingKind::petHouse}},
            .prepare = stockUp};
}

void changeEveryTownFile(PlayerClass& player, int version) {
    player.character->gold = player.heroes.nth(0).count = player.items.nth(0).count = version;
    player.houses.nth(0).countexist = player.quests.nth(0).gold = player.tiles.back()->thuhoach = version;
    player.factories.nth(0).time = player.animals.nth(0).time = version;
    // Only the parity of `version` reaches this field: 4 and 6 both store true, while 4 and 5
    // differ.
    player.archis.nth(0).isok = version % 2 == 0;
}

}  // namespace velkandrum
