#pragma once

#include "engine/base/Color.h"

/// The tints that several screens give their texts.
namespace velkandrum::colors {

inline constexpr engine::Color red{255, 0, 0};
inline constexpr engine::Color green{0, 255, 0};
inline constexpr engine::Color blue{0, 120, 255};
inline constexpr engine::Color magenta{255, 0, 255};
inline constexpr engine::Color amber{255, 180, 0};
inline constexpr engine::Color flame{255, 78, 0};
inline constexpr engine::Color grey{120, 120, 120};

/// The colour of a price or a requirement.
constexpr engine::Color ofRequirement(bool isMet) {
    return isMet ? green : red;
}

}  // namespace velkandrum::colors
