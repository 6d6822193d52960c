/*
 * Runs the abuse tests once per seed and supplies a well-stocked town for them to start from.
 */
#include "tests/game/Abuse.h"

#include "core/state/BuildingKind.h"

namespace velkandrum {

// Range leaves out its end, so the seeds run from 0 to abuseSeeds - 1.
INSTANTIATE_TEST_SUITE_P(Seeds, Abuse, testing::Range(0, abuseSeeds));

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

}  // namespace velkandrum
