// How the object groups of a level file become the level.

#include <algorithm>
#include <functional>

#include "adventure/level/MapClassPlay.h"
#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"
#include "engine/tilemap/TileMap.h"

namespace velkandrum {
namespace {

using engine::MapObject;

// The kinds that `getAnimationDelegate` takes.
constexpr int heroFigure = 0;
constexpr int monsterFigure = 1;

constexpr int pennantTag = 10;
constexpr int anticlockwiseBar = 1;
constexpr float secondsPerQuarterTurn = 1.2F;
constexpr int longPlatform = 1;
constexpr int shortPlatform = 2;
constexpr float platformSpeed = 1.5F;
constexpr float monsterSpeed = 0.7F;
constexpr int firstBossKind = 5;
constexpr float heroRadius = 10;

/// Draws the direction, and then asks `speedFor(direction)` once for each axis that has a range, x first.
void readPatrol(Patrol& patrol, const MapObject& object, engine::Random& random,
                const std::function<float(float direction)>& speedFor) {
    // The patrol starts at the box's origin, the same point at which the callers place the sprite.
    patrol.startpos = object.box.origin;
    patrol.movex = object.integer("movex");
    patrol.movey = object.integer("movey");
    // A draw of 0.7 sets `isback` and makes the direction -1, and a draw of 0.3 leaves it at 1.
    // Both axes share this one direction.
    patrol.isback = random.uniform() >= 0.5F;

    const float direction = patrol.isback ? -1 : 1;
    // An axis whose range is 0 or less keeps the speed of 0 that `Patrol` starts with, and draws
    // nothing.
    if (patrol.movex > 0) patrol.speedx = speedFor(direction);
    if (patrol.movey > 0) patrol.speedy = speedFor(direction);
}

// Kinds 5 and 6 grow with `selectid` while `selectvalue` is 0: a `selectid` of 12 gives 10 + 12 =
// 22, and one of 80 is held at 10 + 50 = 60. With any other `selectvalue` they have 10.
int hitPointsOf(int kind, const PlayerClass& player) {
    constexpr int leastOfBoss = 10;
    constexpr int mostOfBoss = 60;
    switch (kind) {
        case 2: return 2;
        case 3:
        case 4: return 3;
        case firstBossKind:
        case firstBossKind + 1:
            return leastOfBoss + (player.selectvalue != 0 ? 0 : std::min(player.selectid, mostOfBoss - leastOfBoss));
        default: return 1;
    }
}

}  // namespace

// The span only views the tile map's own list, so it must not outlive the map. Without a map or
// without the group it is empty, and the loops of the readers then do nothing.
std::span<const MapObject> MapClassPlay::group(std::string_view name) const {
    const auto* objects = tiledmap ? tiledmap->objectGroup(name) : nullptr;
    if (!objects) return {};
    return *objects;
}

void MapClassPlay::addPhysic() {
    for (const MapObject& object : group("Physic")) {
        // The centre of a size is half of it, which is what the box wants: an area of 64 by 32
        // becomes half extents of 32 and 16 about its own centre.
        const Vec2 half = object.box.size.center();
        addBox(*world, this, object.box.center(), {half.x, half.y}, {.isDynamic = false, .density = 0});
    }
}

Sprite& MapClassPlay::addLandmark(std::string_view frame, Vec2 position, Size size) const {
    Sprite& landmark = addPicture(*mapbg, frame, position, {.z = Scenery});
    landmark.setContentSize(size);
    // The anchor is the middle of the lower edge, so the landmark stands on the position given.
    landmark.setAnchor({0.5, 0});
    return landmark;
}

void MapClassPlay::addFlag() {
    for (const MapObject& object : group("Flag")) {
        // The pennant becomes a child of the flag just made. If a level lists several flags, all
        // are drawn but `flag` keeps the last.
        flag = &addLandmark("mapflag.png", object.box.origin, {44, 300});
        addPicture(*flag, "mapflag2.png", {30, 270}, {.z = -5, .tag = pennantTag}).setAnchor({0, 0.5});
    }
}

void MapClassPlay::addCaster() {
    for (const MapObject& object : group("Catter")) {
        castle = &addLandmark("mapcastle.png", object.box.origin, {198, 250});
    }
}

void MapClassPlay::addXoay() {
    for (const MapObject& object : group("ObjectXoay")) {
        const int kind = object.integer("mid");
        MapXoayObject& bar = addObject(xoays, fmt::sprintf("mapxoay%d.png", kind), object.box.origin, Scenery);
        bar.mid = kind;
        bar.setContentSize({18, 135});
        // The turning point lies a tenth of the way up the bar, 13.5 of its 135 pixels.
        bar.setAnchor({0.5, 0.1});
        bar.setRotation(delegate->outside().random.uniform() * 360);

        // Every `type` but 1 turns by +90. Repeated quarter turns of 1.2 seconds make a full turn
        // in 4.8 seconds, from the random angle set above.
        const float quarterTurn = object.integer("type") == anticlockwiseBar ? -90 : 90;
        bar.run(action::repeatForever(action::rotateBy(secondsPerQuarterTurn, quarterTurn)));
    }
}

void MapClassPlay::addMove() {
    for (const MapObject& object : group("ObjectMove")) {
        const int kind = object.integer("mid");
        MapMoveObject& platform = addObject(moves, fmt::sprintf("mapmove%d.png", kind), object.box.origin, Actors);
        platform.mid = kind;
        if (kind == longPlatform) platform.setContentSize({140, 20});
        if (kind == shortPlatform) platform.setContentSize({80, 20});
        engine::Random& random = delegate->outside().random;
        // The draw is added to the signed speed, so the two ways differ: a draw of 0.2 gives 1.7
        // forwards but -1.3 backwards. Each axis with a range takes a draw of its own.
        readPatrol(platform, object, random,
                   [&random](float direction) { return random.uniform() + direction * platformSpeed; });

        // The body is measured from the sprite, so the size has to be set first: the long platform
        // gets half extents of 70 and 10.
        const Vec2 half = platform.contentSize().center();
        platform.setPhysic(*world, {half.x, half.y});
    }
}

void MapClassPlay::addCube() {
    constexpr float side = 60;
    for (const MapObject& object : group("ObjectCube")) {
        const int kind = object.integer("mid");
        MapCubeObject& cube = addObject(cubes, fmt::sprintf("mapcube1_%d.png", kind), object.box.origin, Actors);
        cube.mid = kind;
        cube.itid = PowerUp{object.integer("itid")};
        cube.count = object.integer("count");
        cube.setContentSize({side, side});
        cube.setPhysic(*world, side / 2);
    }
}

void MapClassPlay::addXu() {
    for (const MapObject& object : group("ObjectXu")) {
        MapXuObject& coin = addObject(xus, MapXuObject::coinFrame, object.box.origin, Actors);
        coin.value = 1;
        coin.setContentSize({33, 33});
    }
}

// The carrier holds the figure as its child. Callers keep only a plain pointer to it, which must
// be cleared or left unused once the carrier is gone.
Figure& MapClassPlay::addFigure(LevelObject& carrier, int kind, int id) {
    return carrier.addChild(delegate->getAnimationDelegate(kind, id, 25, 0), 10);
}

void MapClassPlay::addMonter() {
    for (const MapObject& object : group("ObjectMonter")) {
        MapMonterObject& monster = addObject(monters, "mvmonterstand.png", object.box.origin, Actors);
        monster.mid = object.integer("mid");
        // The hit points depend on the kind, so `mid` is read first.
        monster.hp = hitPointsOf(monster.mid, *player);
        monster.setContentSize({50, 50});
        monster.animation = &addFigure(monster, monsterFigure, monster.mid);
        monterAnimation(monster, Pose::Frozen);
        readPatrol(monster, object, delegate->outside().random,
                   [](float direction) { return direction * monsterSpeed; });

        const float scale = monster.mid >= firstBossKind ? 1 : 0.6F;
        // The figure is mirrored only when it sets off towards larger x, so `readPatrol` must have
        // set `speedx` before this. A monster that moves only up and down, or not at all, is not
        // mirrored.
        monster.animation->setScale(monster.speedx > 0 ? -scale : scale, scale);
    }
}

void MapClassPlay::addHero() {
    for (const MapObject& object : group("ObjectHero")) {
        addObject(doors, frames::closedDoor, object.box.origin, Doors).setContentSize({64, 64});
    }
    // Without a door there is no smallest element to dereference below. A hero who is already
    // there is left where he is.
    if (doors.empty() || hero) return;

    // The level starts at the leftmost door, whatever the order in the file: of doors at x 900, 60
    // and 1500, the one at 60 opens. Of two with the same x, the first listed wins.
    MapDoorObject& start = **std::ranges::min_element(doors, {}, &Node::x);
    start.enable();
    placeHero(start.position());
}

void MapClassPlay::placeHero(Vec2 position) {
    hero = create<MapHeroObject>();
    hero->setPro("mvherostand.png");
    hero->setContentSize({50, 70});
    hero->setAnchor({0.5, 0.15});
    hero->setPosition(position);
    hero->animation = &addFigure(*hero, heroFigure, 0);
    fitHeroFigure();
    // The body is made where the hero stands, so this has to follow `setPosition`.
    hero->setPhysic(*world, heroRadius);
    mapbg->addChild(hero, Actors);
    addSkill(appearanceEffect, position);
}

}  // namespace velkandrum
