/*
 * Runs a level well enough for a test to play it. open() hangs the scene under the root, removes
 * the menu and builds the level from a file written for the given plan. From then on an update
 * steps the Box2D world, copies the bodies' positions onto the level's objects, applies the hero's
 * rules and refreshes the controls and the score. Touches go to the controls, while play codes
 * arrive at actionPlayDelegate, which notes them and steers the hero. Updates do nothing while a
 * pause dialog is set or there is no hero.
 */
#include "tests/support/PlayScene.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "adventure/OpenOver.h"
#include "adventure/level/Metres.h"
#include "adventure/level/OpenPause.h"
#include "app/GameControl.h"
#include "core/Canvas.h"

namespace velkandrum {
namespace {

// Looks for a touching contact whose first point lies more than 8 pixels below the body's
// position, so that a wall at its side does not count as ground: with the body at height 100, a
// point at 85 supports it and one at 95 does not.
bool isSupported(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (!edge->contact->IsTouching()) continue;
        b2WorldManifold touch{};
        edge->contact->GetWorldManifold(&touch);
        if (toPixels(body.GetPosition() - touch.points[0]).y > 8) return true;
    }
    return false;
}

}  // namespace

PlayScene& PlayScene::open(Game& game, const LevelPlan& plan) {
    GameControl& root = game.root();
    PlayScene& scene = root.addChild(create<PlayScene>(game), 0, tagOf(Model::Play));
    scene.setPosition(canvas::inRoot({0, 0}, {root.scaleX(), root.scaleY()}));
    root.removeModel(Model::Menu, false, false);
    scene.build(writeLevel(game.outside.scratchAssets, plan));
    return scene;
}

void PlayScene::build(const std::string& mapFile) {
    level.emplace();
    level->setDelegate(*this);
    level->setPlayer(game.player());
    level->iniMap(*this, "", mapFile, false);
    level->physicWorld();
    level->addPhysic();
    level->addFlag();
    level->addCaster();
    level->addXoay();
    level->addMove();
    level->addCube();
    level->addXu();
    level->addMonter();
    level->addHero();

    controls.setDelegate(*this);
    // Takes the bare pointer that the level holds at this moment, so the hero has to be added
    // before.
    controls.setHero(level->hero.get());
    controls.addButtonControl(*this);
    hearts.addHeartControl(*this);
    score.setPlayer(game.player());
    score.setControlHeart(hearts);
    score.addStarControl(*this);

    setTouchEnabled(true);
    setUpdating(true);
}

OpenPause& PlayScene::pause() {
    pauseDialog = &addChild(create<OpenPause>(), 5000);
    pauseDialog->setDelegate(*this);
    pauseDialog->setPlayer(game.player());
    return *pauseDialog;
}

OpenOver& PlayScene::showResult() {
    OpenOver& result = addChild(create<OpenOver>(), 5000);
    result.setDelegate(*this);
    result.setPlayer(game.player());
    return result;
}

void PlayScene::actionPlayDelegate(PlayCode code, int /*value*/, int value2) {
    // Noted before the switch, so that codes which change nothing here are recorded too.
    reports.emplace_back(code, value2);
    switch (code) {
        case PlayCode::MoveLeft: return level->heroMove(true, true);
        case PlayCode::MoveRight: return level->heroMove(true, false);
        case PlayCode::Stop: return level->heroMove(false, false);
        case PlayCode::Jump: return level->heroJump(true);
        case PlayCode::Fire:
            --level->hero->bullets;
            return level->addFire(1, level->hero->position() + Vec2{0, 30}, true);
        // Needs a dialog opened by pause(); clearing the pointer is what lets update() go on.
        case PlayCode::Pause: return std::exchange(pauseDialog, nullptr)->removeFromParent();
        default: return;
    }
}

std::shared_ptr<Figure> PlayScene::getAnimationDelegate(int kind, int id, float x, float y) {
    auto figure = GameLayer::getAnimation(kind, id, x, y);
    figure->setAnchor({0.5, 0.1});
    return figure;
}

int PlayScene::getExp(int heroLevel) const {
    return game.root().getExp(heroLevel);
}

const engine::Services& PlayScene::outside() const {
    return game.root().outside();
}

void PlayScene::update(float seconds) {
    if (!level || !level->hero || pauseDialog) return;
    stepWorld(seconds);
    if (!level->hero->isdie) applyRules(*level->hero);
    controls.updateBullet();
    score.updateScoreStep();
}

void PlayScene::stepWorld(float seconds) {
    // Set ahead of the step, so that gravity does not pull the platforms down in it.
    for (const auto& platform : level->moves) platform->body->SetGravityScale(0);
    level->world->Step(seconds, 8, 3);
    for (b2Body* body = level->world->GetBodyList(); body; body = body->GetNext()) {
        LevelObject* object = level->objectOf(*body);
        // A dying hero no longer follows his body; whatever position he has is left alone.
        const bool isDying = object == level->hero.get() && level->hero->isdie;
        if (object && !isDying) object->setPosition(toPixels(body->GetPosition()));
    }
}

void PlayScene::applyRules(MapHeroObject& hero) {
    // A hero who has just jumped may still touch the ground, so he lands only once he has stopped
    // rising.
    if (hero.isjump && hero.body->GetLinearVelocity().y <= 0.01F && isSupported(*hero.body)) level->heroJump(false);

    const auto isReached = [&](const auto& object) { return object->boundingBox().overlaps(hero.boundingBox()); };
    if (const auto coin = std::ranges::find_if(level->xus, isReached); coin != level->xus.end()) {
        score.updateScore((*coin)->value);
        level->updateXu(**coin);
    }
    if (const auto door = std::ranges::find_if(level->doors, isReached); door != level->doors.end()) (*door)->enable();
    if (hero.y() < 0) {
        level->heroDied();
        hearts.removeHeart();
    }

    // Scrolls the map to keep the hero in the middle, but not past its ends. With minx -1200, maxx
    // 0 and the centre at 400, a hero at 1000 gives -600, while one at 100 gives 300, which is
    // held at 0.
    const float centred = level->maxx + canvas::center.x - hero.x();
    level->mapbg->setX(std::clamp<float>(centred, level->minx, level->maxx));
}

void PlayScene::onTouchesBegan(std::span<const engine::Touch> touches) {
    for (const engine::Touch& touch : touches) controls.beginTouch(touch.id, fromWindow(touch.location));
}

void PlayScene::onTouchesEnded(std::span<const engine::Touch> touches) {
    for (const engine::Touch& touch : touches) controls.endTouch(touch.id);
}

}  // namespace velkandrum
