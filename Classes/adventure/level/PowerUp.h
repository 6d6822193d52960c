#pragma once

namespace velkandrum {

/// The three power-ups, by the numbers that level files and frame names use, and the loss of each.
enum class PowerUp : int {
    None = 0,
    Growth = 1,
    Fireballs = 2,
    Shield = 3,
    LoseGrowth = 10,
    LoseFireballs = 20,
    LoseShield = 30,
};

}  // namespace velkandrum
