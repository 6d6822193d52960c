/*
 * Scrolls the ground within limits and turns canvas touches into points of the map. `iniMap` has
 * to run first, because `physicWorld` measures the root and `toMapPoint` needs both root and
 * tilemap. While a finger holds the ghost, the touch methods for it return true, which tells the
 * caller to leave the ground alone.
 */
#include "town/MapClass.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Canvas.h"
#include "core/widgets/Pictures.h"
#include "engine/tilemap/TileMap.h"

namespace velkandrum {
namespace {

constexpr Size groundSize{2460, 1450};
constexpr Size gridSize{2112, 1040};
constexpr Vec2 firstView{450, -80};

}  // namespace

void MapClass::iniMap(Node& parent, std::string_view tmxFile) {
    root = &parent.addChild(create<Sprite>());
    root->setContentSize(groundSize);
    root->setPosition(firstView);

    addPicture(*root, "bgmapcity1.jpg", {615, 1087.5});
    addPicture(*root, "bgmapcity2.jpg", {1845, 1087.5});
    addPicture(*root, "bgmapcity3.jpg", {615, 362.5});
    addPicture(*root, "bgmapcity4.jpg", {1845, 362.5});

    tilemap = &root->addChild(create<engine::TileMap>(tmxFile));
    tilemap->setContentSize(gridSize);
    tilemap->setAnchor({0.5, 0.5});
    tilemap->setPosition(groundSize.center());
}

void MapClass::physicWorld() {
    const Vec2 half = root->contentSize().center();
    maxx = half.x;
    maxy = half.y;
    // The position is that of the picture's centre. On a canvas 800 wide, a root 2460 wide may go
    // from -430, where its right edge is at 800, to 1230, where its left edge is at 0.
    minx = canvas::size.width - half.x;
    miny = canvas::size.height - half.y;
}

Vec2 MapClass::toMapPoint(Vec2 canvasPoint) const {
    // Adding half the size moves the origin from a node's centre to its lower left corner, first
    // for the root and then for the tilemap.
    const Vec2 inRoot = canvasPoint - root->position() + root->contentSize().center();
    return inRoot - tilemap->position() + tilemap->contentSize().center();
}

void MapClass::touchMoved(Vec2 point) {
    // `exchange` stores the new point and gives the previous one, so the step is the distance
    // since the last call.
    const Vec2 candidate = root->position() + (point - std::exchange(lasttouch, point));
    // Each axis is tested alone, so a map stopped at one edge still slides along the other. A step
    // that would reach the limit is dropped, not shortened.
    if (minx < candidate.x && candidate.x < maxx) root->setX(candidate.x);
    if (miny < candidate.y && candidate.y < maxy) root->setY(candidate.y);
}

bool MapClass::touchBeganMove(Vec2 point) {
    isdrag = housebuild && housebuild->boundingBox().contains(toMapPoint(point));
    return touchMovedMove(point);
}

bool MapClass::touchMovedMove(Vec2 point) {
    // Another finger may have pressed a button that took the ghost away.
    if (isdrag && housebuild) housebuild->setPosition(getLocationTile(toMapPoint(point)));
    return isdrag;
}

bool MapClass::touchEndedMove() {
    return std::exchange(isdrag, false);
}

HouseObject& MapClass::selected() const {
    if (!houseselect) throw std::logic_error("No cell of the town has been tapped");
    return *houseselect;
}

bool MapClass::selectFrom(const Cells& cells, Vec2 point) {
    if (isbuild) return false;

    const Vec2 mapPoint = toMapPoint(point);
    const auto hit =
        std::ranges::find_if(cells, [&](const Node* cell) { return cell->boundingBox().contains(mapPoint); });
    // A miss leaves `houseselect` at the cell that was tapped before.
    if (hit == cells.end()) return false;
    houseselect = *hit;
    return true;
}

}  // namespace velkandrum
