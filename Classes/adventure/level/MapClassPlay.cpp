// The level's stage and world. The readers, the hero, the things that come and go and the effects each have a file.

#include "adventure/level/MapClassPlay.h"

#include <box2d/box2d.h>

#include "core/Canvas.h"
#include "core/widgets/Pictures.h"
#include "engine/tilemap/TileMap.h"

namespace velkandrum {
namespace {

/// In metres a second, each second.
constexpr float gravity = -9.81F;
constexpr int tileMapTag = 1111;

}  // namespace

MapClassPlay::MapClassPlay() = default;

// The bodies die with the world while the objects live on in mapbg, so each object must first lose
// its pointer. Actions are stopped because some call back into this builder, as the end of the
// hero's death does.
MapClassPlay::~MapClassPlay() {
    for (b2Body* body = world ? world->GetBodyList() : nullptr; body; body = body->GetNext()) {
        if (LevelObject* object = objectOf(*body)) object->body = nullptr;
    }
    if (mapbg) {
        for (const auto& child : mapbg->children()) {
            if (dynamic_cast<LevelObject*>(child.get())) child->stopAllActions();
        }
    }
    log::debug("REMOVE LEVEL CLASS ALL");
}

void MapClassPlay::iniMapImg(Node& parent, std::string_view frame) {
    mapbg = getSprite(0, frame, canvas::center.x, canvas::center.y);
    parent.addChild(mapbg);
}

void MapClassPlay::iniMap(Node& parent, std::string_view frame, std::string_view mapFile, bool withPicture) {
    const auto tiles = create<engine::TileMap>(mapFile);
    if (withPicture) {
        iniMapImg(parent, frame);
    } else {
        mapbg = create<Sprite>();
        // An empty sprite has no size of its own, and physicWorld derives the bounds from this
        // one.
        mapbg->setContentSize(tiles->contentSize());
        mapbg->setPosition(canvas::center);
        parent.addChild(mapbg);
    }
    tiledmap = &mapbg->addChild(tiles, Tiles, tileMapTag);
}

void MapClassPlay::physicWorld() {
    if (!world) world = std::make_unique<b2World>(b2Vec2{0, gravity});

    // Needs mapbg, so the stage comes first. On a canvas 800 wide, a level 3000 wide has half.x =
    // 1500, and the x of mapbg may run from 800 - 1500 = -700 to 1500.
    const Vec2 half = mapbg->contentSize().center();
    camx = maxx = static_cast<int>(half.x);
    maxy = static_cast<int>(half.y);
    minx = static_cast<int>(canvas::size.width - half.x);
    miny = static_cast<int>(canvas::size.height - half.y);
}

LevelObject* MapClassPlay::objectOf(b2Body& body) const {
    void* owner = ownerOf(body);
    // A body that carries the builder itself as its owner has no LevelObject. The cast relies on
    // other owners having been stored as LevelObject pointers, as setBox and setCircle do.
    return owner == this ? nullptr : static_cast<LevelObject*>(owner);
}

}  // namespace velkandrum
