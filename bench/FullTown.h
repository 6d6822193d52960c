#pragma once

#include "tests/support/Game.h"

namespace velkandrum {

/// The game in a 1280 × 768 window, in a town that has a cell on each of its 528 tiles.
class FullTown : public Game {
public:
    FullTown();

    /// Taps without letting a frame pass, and gives the milliseconds that the game took to answer.
    double touch(const Node& node);

    /// Closes the frontmost dialog and waits until it has gone.
    void closeDialog();
};

}  // namespace velkandrum
