/*
 * Totals one good's demand over the orders' slots; a good asked for in two slots counts both, up
 * to `maxBalance`.
 */
#include "core/state/PlayerClass.h"

namespace velkandrum {

int PlayerClass::orderedAmount(const HeroObjectOpen& good) const {
    int sum = 0;
    for (const auto& order : quests) {
        for (std::size_t slot = 0; slot < order->ho.size(); ++slot) {
            if (order->ho[slot] == good.id) addCapped(sum, order->hoc[slot], maxBalance);
        }
    }
    return sum;
}

}  // namespace velkandrum
