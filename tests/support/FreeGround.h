#pragma once

namespace velkandrum {

class HouseObjectOpen;
class PlayerClass;

/// The index of a tile where a building of that kind fits: the nearest to the town's first view among those where no
/// other cell would take its taps, nor it another's. Throws when there is none.
int findFreeGround(const PlayerClass& player, const HouseObjectOpen& kind);

}  // namespace velkandrum
