// What comes and goes while the level is played: power-ups, fireballs and all that is consumed.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <box2d/box2d.h>

#include "adventure/level/MapClassPlay.h"
#include "core/FrameNames.h"
#include "core/state/Limits.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Motions.h"

namespace velkandrum {
namespace {

using namespace engine::action;

constexpr int itemLife = 600;
constexpr int itemFrames = 4;
constexpr float itemRadius = 28;

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float fireRadius = 10;
constexpr int heroFireLife = 40;
constexpr float heroFireSpeed = 8;
/// Off straight down.
constexpr float heroFireAngle = 55 * radiansPerDegree;
constexpr int monsterFireLife = 80;
constexpr float monsterFireSpeed = 5;
constexpr int droppingFire = 3;

// What a kill pays, times the monster's kind.
constexpr std::int64_t goldPerKind = 3;
constexpr std::int64_t expPerKind = 15;

/// A speed that is turned from straight down towards the right by `angle` radians.
Vec2 offDownwards(float speed, float angle) {
    return {speed * std::sin(angle), -speed * std::cos(angle)};
}

/// Strikes the body far off its centre, since the point's pixels are taken as metres. With no friction anywhere, the
/// spin that this gives it never bends its path.
void kick(LevelObject& object, Vec2 impulse, Vec2 offset) {
    const Vec2 point = object.position() + offset;
    object.body->ApplyLinearImpulse({impulse.x, impulse.y}, {point.x, point.y}, true);
}

/// Takes the object out of the list; null when it is not there.
template <class T>
std::shared_ptr<T> takeFrom(MapClassPlay::List<T>& list, const T& object) {
    const auto found = std::ranges::find(list, &object, &std::shared_ptr<T>::get);
    if (found == list.end()) return nullptr;

    std::shared_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

/// Takes the object out of the list, the world and the map. False when it is not in the list.
template <class T>
bool consume(MapClassPlay::List<T>& list, T& object) {
    const auto taken = takeFrom(list, object);
    if (!taken) return false;

    if (b2Body* body = std::exchange(object.body, nullptr)) body->GetWorld()->DestroyBody(body);
    movefinish2(object);
    return true;
}

}  // namespace

void MapClassPlay::addItem(PowerUp kind, Vec2 position) {
    const std::string prefix = fmt::sprintf("mapitem%d_", static_cast<int>(kind));
    MapItemObject& item = addObject(items, prefix + "1.png", position + Vec2{0, 30}, Flying);
    item.itid = kind;
    item.time = itemLife;
    playerRun(prefix, itemFrames, item, true);

    if (kind == PowerUp::Growth) {
        item.setContentSize({60, 60});
        item.setPhysic(*world, itemRadius);
        kick(item, {2, 0}, {0, 20});
    } else if (kind == PowerUp::Fireballs || kind == PowerUp::Shield) {
        item.setContentSize({kind == PowerUp::Fireballs ? 46 : 56, 60});
        item.setAnchor({0.5, 0});
    } else {
        item.setPosition({});
    }

    item.setOpacity(10);
    item.setScale(0);
    item.run(spawn(fadeTo(0.5F, 255), scaleTo(0.5F, 1)));
}

void MapClassPlay::addFire(int kind, Vec2 position, bool fromHero) {
    if (fromHero) return addHeroFire(kind, position);
    addMonterFire(kind, position);
}

void MapClassPlay::addHeroFire(int kind, Vec2 position) {
    if (!hero) return;

    const Vec2 speed = offDownwards(heroFireSpeed, hero->isleft ? -heroFireAngle : heroFireAngle);
    MapFireObject& fire = launchFire(herofires, kind, position, speed);
    fire.value = heroFireLife;
    fire.setPhysic(*world, fireRadius);
    kick(fire, speed, {10, 10});
}

void MapClassPlay::addMonterFire(int kind, Vec2 position) {
    const bool isAimed = kind != droppingFire;
    if (isAimed && !hero) return;

    const float angle = isAimed ? std::atan2(hero->x() - position.x, position.y - hero->y()) : 0;
    const Vec2 speed = offDownwards(monsterFireSpeed, angle);
    MapFireObject& fire = launchFire(monterfires, kind, position, speed);
    fire.value = monsterFireLife;
    fire.speed = speed;
}

MapFireObject& MapClassPlay::launchFire(List<MapFireObject>& list, int kind, Vec2 position, Vec2 speed) {
    constexpr float headStart = 3;
    log::debug("add fire %f:%f", speed.x, speed.y);
    return addObject(list, fmt::sprintf("mapfire%d_1.png", kind), position + speed * headStart, Flying);
}

void MapClassPlay::updateCube(MapCubeObject& cube) {
    if (cube.mid == MapCubeObject::brick) {
        consume(cubes, cube);
    } else if (auto emptied = takeFrom(cubes, cube)) {
        cube.stopAllActions();
        cube.setPro(frames::emptiedBlock);
        emptiedCubes.push_back(std::move(emptied));
    }
}

void MapClassPlay::updateMonter(MapMonterObject& monster) {
    const int kind = monster.mid;
    monster.animation = nullptr;
    if (!consume(monters, monster)) return;

    addCapped(player->playgold, goldPerKind * kind, maxBalance);
    addCapped(player->playexp, expPerKind * kind, maxExp);
}

void MapClassPlay::updateXu(MapXuObject& coin) {
    consume(xus, coin);
}

void MapClassPlay::updateItem(MapItemObject& item) {
    consume(items, item);
}

void MapClassPlay::updateFire(MapFireObject& fire, bool fromHero) {
    consume(fromHero ? herofires : monterfires, fire);
}

}  // namespace velkandrum
