#pragma once

#include "adventure/ActionPlayDelegate.h"
#include "core/EngineNames.h"

namespace velkandrum {

class MapHeroObject;

/// A level's on-screen buttons. They turn the touches that the play scene forwards into its commands.
class ControlButtonPlay {
public:
    // Both come before the first touch. Without a hero there is no jumping and no firing.
    void setDelegate(ActionPlayDelegate& scene) { delegate = &scene; }
    void setHero(const MapHeroObject* newHero) { hero = newHero; }

    /// Puts the buttons on `node`, which owns them from then on.
    void addButtonControl(Node& node);
    /// Shows how many fireballs the hero has now.
    void updateBullet();

    /// `point` is in the node's coordinates. Where the touch moves afterwards does not matter.
    void beginTouch(int id, Vec2 point);
    void endTouch(int id);

private:
    int bullets() const;
    void steer(PlayCode command);
    void press(Sprite& button, PlayCode command);
    static void effDisplay(Sprite& button);

    ActionPlayDelegate* delegate = nullptr;
    const MapHeroObject* hero = nullptr;
    /// The touch that last pressed a move button.
    int touchId = 0;
    Label* bulletLabel = nullptr;
    Sprite* btLeft = nullptr;
    Sprite* btRight = nullptr;
    Sprite* btJump = nullptr;
    Sprite* btBullet = nullptr;
};

}  // namespace velkandrum
