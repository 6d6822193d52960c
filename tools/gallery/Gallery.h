#pragma once

#include "tests/support/Game.h"

namespace velkandrum::gallery {

/// One picture of the gallery.
struct Screen {
    std::string name;
    /// Takes the game from its start menu, in the language at hand, to what is to be shown.
    std::function<void(Game&)> reach;
};

/// One of these at namespace scope adds its screens to the gallery.
struct Screens {
    Screens(std::initializer_list<Screen> screens);
};

/// Drags the frontmost list, the finger going `way` each time, until it goes no further, and lets it come to rest.
void dragListToItsEnd(Game& game, Vec2 way);

}  // namespace velkandrum::gallery
