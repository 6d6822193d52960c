#pragma once

#include <vector>

#include "core/NamePool.h"
#include "engine/system/Assets.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "engine/system/WritableFolder.h"

namespace velkandrum {

class PlayerClass;
class RankObject;

/// The ranking generator: once a start, it names the rivals that have no name and lets them grow.
class RankClass {
public:
    RankClass(const engine::Assets& assets, engine::WritableFolder& folder, const engine::Clock& clock,
              engine::Random& random);

    /// Fills `PlayerClass::ranking` from the ranking file, and saves the file if a rival changed. Needs the character
    /// and the name list. Throws an `engine::Error` when the file exists but cannot be opened.
    void setPlayer(PlayerClass& state);

    // The pools below draw without replacement. They are filled from the state given to `setPlayer`.

    /// Fills the name pool with every index into `PlayerClass::names`.
    void addNameId();
    /// Draws from the name pool, filling it again if it has run dry. With no names at all: `NamePool::noName`.
    int getNameId();
    /// Puts an index back.
    void setNameId(int index);

    /// Fills the goods pool with the id of every good.
    void addHeroId();
    /// Draws from the goods pool; gives 0 one time in ten, and when the pool is empty.
    int getHeroId();

private:
    void invent(RankObject& rival);
    void grow(RankObject& rival, engine::UnixTime now);

    const engine::Assets& assets;
    engine::WritableFolder& folder;
    const engine::Clock& clock;
    engine::Random& random;
    PlayerClass* player = nullptr;
    NamePool namePool;
    std::vector<int> goodsPool;
};

}  // namespace velkandrum
