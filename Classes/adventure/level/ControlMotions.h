#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// The pulse. In place of the node's other actions, it swells it to `peak` and lets it settle at `rest`, in 0.3 s.
void vlDisplay(Node& node, float peak, float rest);

/// Three ever smaller hops that begin and end at `ground`.
engine::Action bounce(Vec2 ground);

}  // namespace velkandrum
