#pragma once

#include "core/widgets/ControlObject.h"

namespace velkandrum {

class HeroObjectOpen;

/// The picture of a good at that stage, or the empty picture for none.
std::string frameOf(const HeroObjectOpen* good, int stage = 0);

/// Adds a disabled button that shows a good, with an empty `label` below it at `labelX`.
ControlObject& addGoodCell(Menu& menu, std::string_view frame, Vec2 position, float labelX);

}  // namespace velkandrum
