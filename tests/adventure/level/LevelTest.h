#pragma once

#include <box2d/box2d.h>

#include "tests/support/PlayScene.h"

namespace velkandrum {

MATCHER_P2(IsNear, x, y, "") {
    return (arg - Vec2{x, y}).length() < 0.1F;
}

/// A started game, in which a test opens a level.
class LevelTest : public GameTest {
protected:
    LevelTest() { game.start(); }

    void open(const LevelPlan& plan = sampleLevel()) { scene = &PlayScene::open(game, plan); }

    /// Opens the sample level and lets the hero come to rest.
    void play() {
        open();
        game.wait(2);
    }

    MapClassPlay& level() const { return *scene->level; }
    MapHeroObject& hero() const { return *level().hero; }

    /// In metres a second.
    static Vec2 velocityOf(const LevelObject& object) {
        const b2Vec2 velocity = object.body->GetLinearVelocity();
        return {velocity.x, velocity.y};
    }

    PlayScene* scene = nullptr;
};

}  // namespace velkandrum
