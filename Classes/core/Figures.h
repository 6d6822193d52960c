#pragma once

#include <string_view>

#include "core/EngineNames.h"
#include "engine/figure/Figure.h"

namespace velkandrum {

/// Registers the figure whose files lie in "spine/<group>/<name>/", unless it is registered.
void loadFigure(std::string_view group, std::string_view name);

/// Adds the looping sparkle that draws the eye to a button or a badge.
Figure& addGlow(Node& parent, Vec2 position, float scale, int z);

}  // namespace velkandrum
