#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// The end of a one-off motion: stops every action of the node.
void movefinish(Node& node);

/// The end of a pop-up: removes the node with all that it holds.
void movefinish2(Node& node);

/// Runs `motion` on the node, and then `movefinish`.
void runOnce(Node& node, engine::Action motion);

/// Grows past full size and settles, in 0.4 s.
engine::Action springOpen();

/// Turns the node a quarter every 0.8 s, for ever.
void spin(Node& node);

/// The pop-in: hides the picture at twice its size, waits `delay` seconds and goes on with `lvstep`.
void lvaction(Node& picture, float delay);
/// Fades the picture in while it shrinks to its own size, and ends with `lvfinish`.
void lvstep(Node& picture);
void lvfinish(Node& picture);

}  // namespace velkandrum
