// The hero's moves, his power-ups, his death and his return.

#include <algorithm>
#include <utility>

#include <box2d/box2d.h>

#include "adventure/level/MapClassPlay.h"
#include "adventure/level/Metres.h"
#include "core/Canvas.h"
#include "core/Figures.h"

namespace velkandrum {
namespace {

using namespace engine::action;
using engine::Looping;
using Pose = MapClassPlay::Pose;

// In metres a second.
constexpr float walkSpeed = 5;
constexpr float jumpSpeed = 28;
constexpr float bigJumpSpeed = 31;

/// How much faster than he walks the hero flies after a run-up.
constexpr float runUpBoost = 1.2F;

// The tag is how an aura on the hero is found again to be replaced or removed, so each aura needs
// its own.
struct Aura {
    std::string_view figure;
    float scale;
    int tag;
};

constexpr Aura fireAura{"buff_23", 0.6F, 20};
constexpr Aura shieldAura{"buff_10", 0.5F, 30};

void showAura(MapHeroObject& hero, const Aura& aura) {
    // Collecting the same power-up twice must not stack two auras.
    hero.removeChildByTag(aura.tag);
    loadFigure("skill", aura.figure);
    Figure& figure = hero.addChild(create<Figure>(aura.figure), 400, aura.tag);
    figure.setScale(aura.scale);
    figure.setPosition(hero.contentSize().center());
    figure.play(0, Looping::ForEver);
}

void strike(Figure& figure, Pose pose) {
    switch (pose) {
        case Pose::Stand: return figure.play("daiji", Looping::ForEver);
        case Pose::Walk: return figure.play("walk", Looping::ForEver);
        case Pose::Attack: return figure.play("attack", Looping::Once);
        // Starting the walk and stopping it at once leaves the figure motionless; takeOff uses
        // this for the time in the air.
        case Pose::Frozen: figure.play("walk", Looping::Once); return figure.stop();
    }
}

b2Vec2 velocityOf(const MapHeroObject& hero) {
    return hero.body->GetLinearVelocity();
}

void walk(MapHeroObject& hero, bool left) {
    // The movement starts only on the change from standing, so repeated calls do not restart it.
    // In the air the frozen pose stays, and land chooses the walk later.
    if (!hero.ismove && !hero.isjump) strike(*hero.animation, Pose::Walk);
    hero.ismove = true;
    hero.isleft = left;
    // The vertical speed is kept, so steering in the air does not cut a jump or a fall short.
    hero.body->SetLinearVelocity({left ? -walkSpeed : walkSpeed, velocityOf(hero).y});
}

void halt(MapHeroObject& hero) {
    const bool wasMoving = std::exchange(hero.ismove, false);
    // In the air he keeps his speed. ismove is already false by now, so land will bring him to
    // rest.
    if (hero.isjump) return;

    hero.body->SetLinearVelocity({0, 0});
    hero.body->SetAngularVelocity(0);
    if (wasMoving) strike(*hero.animation, Pose::Stand);
}

void takeOff(MapHeroObject& hero) {
    if (hero.isjump) return;

    hero.isjump = true;
    hero.ishitcube = false;
    hero.isjumpmove = hero.ismove;
    const float boost = hero.ismove ? runUpBoost : 1;
    // A walking hero goes from 5 to 1.2 * 5 = 6 metres a second, and isjumpmove has noted this for
    // land. Without a run-up the sideways speed stays as it is.
    hero.body->SetLinearVelocity({boost * velocityOf(hero).x, hero.isbig ? bigJumpSpeed : jumpSpeed});
    strike(*hero.animation, Pose::Frozen);
}

void land(MapHeroObject& hero) {
    hero.isjump = false;
    if (!hero.ismove) {
        hero.body->SetLinearVelocity({0, 0});
    } else if (std::exchange(hero.isjumpmove, false)) {
        // Takes the boost back, 6 / 1.2 = 5. The exchange has cleared the flag, so a second
        // landing does not slow him again.
        hero.body->SetLinearVelocity({velocityOf(hero).x / runUpBoost, 0});
    }
    strike(*hero.animation, hero.ismove ? Pose::Walk : Pose::Stand);
}

}  // namespace

// Size and direction share one scale, so a change of either has to set both. A negative x scale
// mirrors the figure to face left.
void MapClassPlay::fitHeroFigure() const {
    const float scale = hero->isbig ? 0.9F : 0.6F;
    hero->animation->setScale(hero->isleft ? -scale : scale, scale);
}

void MapClassPlay::heroMove(bool move, bool left) {
    if (!hero) return;
    if (!move) return halt(*hero);

    // walk sets isleft, which fitHeroFigure reads, so it has to go first.
    walk(*hero, left);
    fitHeroFigure();
}

void MapClassPlay::heroJump(bool jump) {
    if (!hero) return;
    if (jump) return takeOff(*hero);
    land(*hero);
}

void MapClassPlay::updateCubeHero() {
    if (!hero) return;
    hero->body->SetLinearVelocity({velocityOf(*hero).x, 0});
    // takeOff clears this at the next jump.
    hero->ishitcube = true;
}

void MapClassPlay::changeHeroWithItem(PowerUp change, int amount) {
    if (!hero) return;
    switch (change) {
        case PowerUp::Growth:
        case PowerUp::LoseGrowth:
            hero->isbig = change == PowerUp::Growth;
            fitHeroFigure();
            break;
        case PowerUp::Fireballs:
            // Gains add up, so 3 fireballs and 5 more make 8, whereas a loss drops them all.
            hero->bullets += amount;
            showAura(*hero, fireAura);
            break;
        case PowerUp::Shield:
            hero->shield += amount;
            showAura(*hero, shieldAura);
            break;
        case PowerUp::LoseFireballs:
            hero->bullets = 0;
            hero->removeChildByTag(fireAura.tag);
            break;
        case PowerUp::LoseShield:
            hero->shield = 0;
            hero->removeChildByTag(shieldAura.tag);
            break;
        case PowerUp::None: break;
    }
}

void MapClassPlay::heroDied() {
    if (!hero) return;
    for (const PowerUp loss : {PowerUp::LoseGrowth, PowerUp::LoseFireballs, PowerUp::LoseShield}) {
        changeHeroWithItem(loss);
    }
    hero->isdie = true;
    hero->ismove = false;
    hero->isjump = false;
    hero->body->SetLinearVelocity({0, 0});
    hero->animation->stop();

    const Vec2 toss{0, 100};
    hero->setScaleY(-1);
    hero->stopAllActions();
    // Both targets are worked out now, from the place of death: 100 up, then down to 100 below it.
    // The steps last 0.4 + 0.4 + 0.2 + 0.4 = 1.4 s.
    hero->run(sequence(delay(0.4F), moveTo(0.4F, hero->position() + toss), delay(0.2F),
                       moveTo(0.4F, hero->position() - toss), call([this] { heroDiedFinish(); })));
}

void MapClassPlay::heroDiedFinish() {
    hero->stopAllActions();
    hero->setScaleY(1);
    heroAnimation(Pose::Stand);

    // Without an enabled door the hero stays where the toss ended, and his body is brought there.
    if (const MapDoorObject* door = getDoorOk()) hero->setPosition(door->position());
    // The toss moved the sprite, so the body has to be set to the same place, in metres.
    hero->body->SetTransform(toMetres(hero->position()), 0);
    // A body that fell asleep during the death would hang in the doorway.
    hero->body->SetAwake(true);

    // With a canvas centre of 400 and maxx 1500, a hero at x 1000 gives 900, which centres him. At
    // x 200 the sum is 1700, and the limit of 1500 keeps the level's left edge from leaving a gap.
    camx = std::min(static_cast<int>(maxx + canvas::center.x - hero->x()), maxx);
    hero->isdie = false;
    addSkill(appearanceEffect, hero->position());
}

MapDoorObject* MapClassPlay::getDoorOk() const {
    MapDoorObject* furthest = nullptr;
    for (const auto& door : doors) {
        if (door->isenable && (!furthest || door->x() > furthest->x())) furthest = door.get();
    }
    return furthest;
}

void MapClassPlay::heroAnimation(Pose pose) const {
    if (hero) strike(*hero->animation, pose);
}

void MapClassPlay::monterAnimation(MapMonterObject& monster, Pose pose) {
    if (monster.animation) strike(*monster.animation, pose);
}

}  // namespace velkandrum
