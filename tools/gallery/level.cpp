/*
 * Sets up moments of a running level by acting on the level and its hero directly instead of
 * playing up to them. The physics keep running during each wait, so the waits decide what is seen,
 * and a changed wait gives another picture.
 */
#include <box2d/box2d.h>

#include "adventure/level/ControlTipPlay.h"
#include "adventure/level/Metres.h"
#include "tests/support/PlayScene.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

void start(Game& game) {
    PlayScene::open(game);
    game.wait(0.3F);
}

void poweredUp(Game& game) {
    MapClassPlay& level = *PlayScene::open(game).level;
    level.heroMove(true, false);
    game.wait(1.3F);
    // The hero takes the three power-ups while moving and is halted afterwards, before the loose
    // items are placed.
    for (const PowerUp each : {PowerUp::Growth, PowerUp::Fireballs, PowerUp::Shield})
        level.changeHeroWithItem(each, 12);
    level.heroMove(false, false);
    level.updateCube(*level.cubes.back());
    level.addItem(PowerUp::Growth, {560, 400});
    level.addItem(PowerUp::Fireballs, {480, 290});
    level.addItem(PowerUp::Shield, {420, 290});
    game.wait(0.6F);
    // The fires come last, with a mere 0.05 seconds to go, so they are caught close to where they
    // were added.
    level.addFire(1, level.hero->position() + Vec2{30, 40}, true);
    level.addFire(2, {520, 170}, false);
    level.addFire(3, {640, 260}, false);
    game.wait(0.05F);
}

void effects(Game& game) {
    MapClassPlay& level = *PlayScene::open(game).level;
    game.wait(2);
    level.heroDied();
    game.wait(0.5F);
    // Spreads the effects along a row: kind 1 at x = 230, kind 4 at x = 620.
    for (int kind = 1; kind <= 4; ++kind) level.addSkill(kind, {100 + 130 * kind, 210});
    for (int kind = 1; kind <= 3; ++kind) level.addSkill2(kind, {150 + 70 * kind, 340});
    game.wait(0.2F);
}

void goal(Game& game) {
    PlayScene& scene = PlayScene::open(game);
    // The physics body is moved, in metres, rather than the picture.
    scene.level->hero->body->SetTransform(toMetres({1150, 160}), 0);
    game.player().playcoinshown = 900;
    scene.score.updateScore(1000);
    ControlTipPlay().addBossControl(scene);
    game.wait(2);
}

void paused(Game& game) {
    PlayScene& scene = PlayScene::open(game);
    game.wait(2);
    scene.pause();
    game.settle();
}

const Screens screens{
    {"level-start", start}, {"level-powered-up", poweredUp}, {"level-effects", effects},
    {"level-goal", goal},   {"level-pause", paused},
};

}  // namespace
}  // namespace velkandrum::gallery
