/*
 * Finds a world's record in the player's state and names the companion picture for a star count.
 */
#include "adventure/Stages.h"

#include <algorithm>

#include <fmt/printf.h>

#include "core/state/PlayerClass.h"

namespace velkandrum {

WorldObject* getVuotaiById(const PlayerClass& player, int id) {
    const auto world = std::ranges::find(player.worlds, id, &WorldObject::id);
    return id == 0 || world == player.worlds.end() ? nullptr : world->get();
}

std::string frames::ofCompanion(int stars) {
    // The clamp keeps the name between donghanh0.png and donghanh3.png, so 5 stars give
    // donghanh3.png.
    return fmt::sprintf("donghanh%d.png", std::clamp(stars, 0, maxStars));
}

}  // namespace velkandrum
