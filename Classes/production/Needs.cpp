/*
 * Compares the needed goods with the player's stock and takes them out of it. Stock is looked up
 * afresh on each call, so an answer holds only until the stock changes.
 */
#include "production/Needs.h"

#include <algorithm>

#include "core/state/PlayerClass.h"

namespace velkandrum {

bool Needs::isCovered(std::size_t slot, const PlayerClass& player) const {
    if (isEmpty(slot)) return true;
    const HeroObjectOpen* good = player.getHeroOpenById(goods[slot]);
    if (!good) return false;

    // Slots that ask for the same good share one stock: with 3 in one slot and 4 in another, a
    // stock of 5 covers neither.
    std::int64_t sum = 0;
    for (std::size_t other = 0; other < slotCount(); ++other) {
        if (goods[other] == goods[slot]) sum += amounts[other];
    }
    return good->count >= sum;
}

bool Needs::areCovered(const PlayerClass& player) const {
    for (std::size_t slot = 0; slot < slotCount(); ++slot) {
        if (!isCovered(slot, player)) return false;
    }
    return true;
}

bool Needs::nameUnknownGood(const PlayerClass& player) const {
    return std::ranges::any_of(goods, [&player](int id) { return id >= 1 && !player.getHeroOpenById(id); });
}

// Coverage is not checked here; a caller that needs it asks `areCovered` first.
void Needs::takeFromStock(PlayerClass& player) const {
    for (std::size_t slot = 0; slot < slotCount(); ++slot) {
        HeroObjectOpen* good = player.getHeroOpenById(goods[slot]);
        if (good && !isEmpty(slot)) addStock(good->count, -amounts[slot]);
    }
}

}  // namespace velkandrum
