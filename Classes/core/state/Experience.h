#pragma once

#include <algorithm>

#include "core/state/Limits.h"

namespace velkandrum {

/// The experience needed to leave `level`.
constexpr int getExp(int level) {
    level = std::clamp(level, 0, maxLevel);
    return 30 * level * (level + 1) + 150;
}

/// Adds `gain` to `exp` and trades it for as many levels as it buys. True when at least one level was gained.
constexpr bool gainExperience(int& level, int& exp, int gain) {
    const int formerLevel = level;
    addCapped(exp, gain, maxExp);
    while (level < maxLevel && exp >= getExp(level)) exp -= getExp(level++);
    return level > formerLevel;
}

}  // namespace velkandrum
