#pragma once

#include <array>

#include "core/state/Record.h"

namespace velkandrum {

/// One world of the adventure's map, with its five stages.
class WorldObject : public Record {
public:
    int id = 0;
    std::array<int, 5> it{};    ///< The reward item of each stage.
    std::array<int, 5> star{};  ///< The stars earned in each stage.

    // The place of its button on the world map, y pointing up. The file counts y downwards.
    int __x = 0;  // NOLINT(bugprone-reserved-identifier)
    int __y = 0;  // NOLINT(bugprone-reserved-identifier)
};

}  // namespace velkandrum
