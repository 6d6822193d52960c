#pragma once

#include <numeric>
#include <vector>

#include "engine/system/Random.h"

namespace velkandrum {

/// Draws an entry and removes it from the pool, which must not be empty.
inline int takeFrom(std::vector<int>& pool, engine::Random& random) {
    const auto entry = pool.begin() + static_cast<std::ptrdiff_t>(random.index(pool.size()));
    const int taken = *entry;
    pool.erase(entry);
    return taken;
}

/// Indices into `PlayerClass::names`, which rivals draw without replacement.
class NamePool {
public:
    /// What `getNameId` gives when the pool is empty.
    static constexpr int noName = -1;

    /// Fills the pool anew with every index below `nameCount`.
    void addNameId(std::size_t nameCount) {
        nameIds.resize(nameCount);
        std::iota(nameIds.begin(), nameIds.end(), 0);
    }

    int getNameId(engine::Random& random) { return isEmpty() ? noName : takeFrom(nameIds, random); }
    /// Puts an index back.
    void setNameId(int index) { nameIds.push_back(index); }

    bool isEmpty() const { return nameIds.empty(); }

private:
    std::vector<int> nameIds;
};

}  // namespace velkandrum
