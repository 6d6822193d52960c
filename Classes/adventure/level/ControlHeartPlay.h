#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// A level's lives counter. What happens when they run out is up to the play scene.
class ControlHeartPlay {
public:
    /// Puts the counter on `node`, which owns it from then on, with three lives.
    void addHeartControl(Node& node);

    void addHeart() { changeLives(1); }
    void removeHeart() { changeLives(-1); }

    /// Makes a picture grow from nothing while it bounces.
    static void effDisplay(Sprite& picture);

    int lives = 0;
    Sprite* heartSprite = nullptr;

private:
    void changeLives(int change);
    std::string livesText() const;

    Label* heartLabel = nullptr;
};

}  // namespace velkandrum
