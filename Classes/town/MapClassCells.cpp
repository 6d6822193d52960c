// The cells on the grid, fields and locks, the pet and the effects.

#include <algorithm>
#include <utility>

#include "core/Time.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Pictures.h"
#include "engine/tilemap/TileMap.h"
#include "town/Field.h"
#include "town/MapClass.h"

namespace velkandrum {
namespace {

// What stands lower is drawn in front: a node's z is one of these less its y.
constexpr float cellDepth = 2000;
// At the same y the pet's z is 100 above a cell's, so a cell covers the pet only when it stands
// more than 100 lower. At y 845 the pet gets 2100 - 845 = 1255, and a cell there gets 1155.
constexpr float petDepth = 2100;
constexpr float effectDepth = 3150;

constexpr Vec2 petSpot{1408, 845};
constexpr Vec2 nearFeet{0.5, 0.1};

template <class T>
T& addAtDepth(Node& map, std::shared_ptr<T> node, float depth) {
    // The z is worked out once, from the y that the node has now, so a node must get its position
    // before it comes here. The y is also read before the pointer is moved away.
    const int z = static_cast<int>(depth - node->y());
    return map.addChild(std::move(node), z);
}

std::string frameOf(const HouseObject& cell) {
    // A closed cell has a picture of its own: kind 7 gives "mvhouse7_dis.png" until isenable is
    // set.
    return cell.isenable ? frames::ofBuilding(cell.id) : fmt::sprintf("mvhouse%d_dis.png", cell.id);
}

}  // namespace

// Cells

void MapClass::addField() {
    // The layer has to be known before the first addCell, which marks the cell's ground in it.
    layer = &tilemap->layer("Main");
    log::debug("----------------");

    for (const auto& cell : player->tiles) {
        // The steps below look up the cell's kind and place its tile without checking again. A
        // cell that fails here stays in the player's tiles but joins no list and marks no ground.
        if (!player->houses.find(cell->id) || !Tile::ofIndex(cell->tile).isOnGrid()) {
            log::warning("The cell of kind %d on tile %d cannot be shown", cell->id, cell->tile);
            continue;
        }
        // A cell outlives the town screen, and may still look as the last one left it.
        cell->removeAllChildren();
        cell->setScale(1);
        cell->istimeshow = false;
        addCell(*cell);
    }
    // The crops and the sale sign wait until the loop has filled ruonglist. Its order is that of
    // the player's tiles, which also decides which closed field is offered first.
    for (HouseObject* plot : ruonglist) restoreCrop(*plot);
    setRuongOpen();
}

void MapClass::restoreCrop(HouseObject& plot) const {
    // A hoid of 0 is an empty field. One that names an unknown good is cleared instead of shown.
    if (plot.hoid == 0) return;
    if (!player->getHeroOpenById(plot.hoid)) {
        log::warning("The field on tile %d is emptied: there is no good %d", plot.tile, plot.hoid);
        return field::clear(plot);
    }
    // A stage outside the known range is pulled to its nearest end before the crop is drawn from
    // it.
    plot.lv = std::clamp<int>(plot.lv, field::Planted, field::Ripe);
    field::showCrop(plot);
}

HouseObjectOpen& MapClass::kindOf(const HouseObject& cell) const {
    return player->houses.at(cell.id);
}

// Gives the list that holds cells of this type, or null for a type that has none. addCell and
// removeCell both ask here, so a cell leaves the list that it joined.
MapClass::Cells* MapClass::listOf(const HouseObject& cell) {
    switch (kindOf(cell).type) {
        case BuildingType::fixture:
        case BuildingType::bought: return &houselist;
        case BuildingType::field: return &ruonglist;
        case BuildingType::lock: return &locklist;
        case BuildingType::plant:
        case BuildingType::landmark:
        case BuildingType::garden: return &trangtrilist;
        default: return nullptr;
    }
}

void MapClass::addCell(HouseObject& cell) {
    disableField(cell);
    if (Cells* list = listOf(cell)) list->push_back(&cell);
}

// Takes the cell off the screen and out of the player's tiles, but leaves its ground marked, so a
// caller that wants the ground free calls enableField first. The tiles are erased last because
// they may hold the last owner: treat the reference as dead afterwards.
void MapClass::removeCell(HouseObject& cell) {
    if (Cells* list = listOf(cell)) std::erase(*list, &cell);
    houseselect = nullptr;
    cell.removeFromParent();
    std::erase(player->tiles, cell.shared_from_this());
}

// Marks the ground as taken and puts the cell on the map. The position is set before addAtDepth,
// which takes the z from it.
void MapClass::disableField(HouseObject& cell) {
    markFootprint(cell, Occupied);

    const Vec2 foot = Tile::ofIndex(cell.tile).foot();
    cell.setPro(frameOf(cell), foot.x, std::trunc(foot.y));
    cell.setFlippedX(cell.isflip);
    cell.setAnchor(anchorOf(kindOf(cell)));
    addAtDepth(*tilemap, cell.shared_from_this(), cellDepth);
}

// Frees the ground alone: the cell keeps its node and its place in the lists.
void MapClass::enableField(const HouseObject& cell) {
    markFootprint(cell, Free);
}

void MapClass::markFootprint(const HouseObject& cell, Ground ground) {
    for (const Tile tile : footprint(kindOf(cell), Tile::ofIndex(cell.tile))) setTileField(ground, tile);
}

void MapClass::setTileField(Ground ground, Tile tile) {
    // A tile beyond the grid lands on the nearest edge, so column -1 writes to column 0.
    layer->setTile(std::clamp(tile.col, 0, Tile::columns - 1), std::clamp(tile.row, 0, Tile::rows - 1), ground);
}

// Fields and locks

MapClass::Cells::const_iterator MapClass::firstClosedField() const {
    // Gives the end of the list when all fields are open, so callers compare before they use it.
    return std::ranges::find(ruonglist, false, &HouseObject::isenable);
}

void MapClass::setRuongOpen() {
    if (const auto next = firstClosedField(); next != ruonglist.end()) field::markForSale(**next, true);
}

// Gives the plot's index in ruonglist if it is the first closed field, and otherwise 0. With three
// fields open, the fourth gives 3 and the fifth gives 0.
int MapClass::checkRuongOpen(const HouseObject& plot) const {
    const auto next = firstClosedField();
    return next != ruonglist.end() && *next == &plot ? static_cast<int>(next - ruonglist.begin()) : 0;
}

void MapClass::openRuongOpen(HouseObject& plot) {
    // A field that is already open is left alone. The flag must be set before the lines below:
    // frameOf picks the picture by it, and setRuongOpen would otherwise put the sale sign back on
    // this plot.
    if (std::exchange(plot.isenable, true)) return;
    field::markForSale(plot, false);
    plot.setPro(frameOf(plot));
    setRuongOpen();
}

void MapClass::openLockOpen(HouseObject& lock) {
    // The ground is freed while the lock still exists, since its kind and tile tell which tiles to
    // free.
    enableField(lock);
    removeCell(lock);
    delegate->save({Code::SaveCells});
}

void MapClass::addTrong(HouseObject& plot, int goodId) {
    // An unknown good leaves the plot as it was.
    if (const HeroObjectOpen* crop = player->getHeroOpenById(goodId)) field::plant(plot, *crop, currentTime());
}

// The pet and the effects

void MapClass::addPet(int petid) {
    // There is one pet at a time, so the old one leaves the map before its pointer is overwritten.
    if (pet) pet->removeFromParent();

    pet = &addAtDepth(*tilemap, delegate->getAnimationDelegate(1, petid, petSpot.x, petSpot.y), petDepth);
    pet->setAnchor(nearFeet);
    pet->setScale(0.5F);
    pet->play("daiji", engine::Looping::ForEver);
    addSkill(Effect::PetArrives, petSpot);
}

void MapClass::addSkill(Effect effect, Vec2 point) {
    log::debug("add skill = %d", static_cast<int>(effect));
    auto figure = create<Figure>(effect == Effect::Demolition ? "skill_last_20031" : "ui_dachenggong");
    figure->setAnchor(nearFeet);
    // The figure stands one row above the point, and its z follows from that raised position.
    figure->setPosition(point + Vec2{0, Tile::rowHeight});
    figure->setMovementHandler(onMovementEventSkill);
    figure->play(0, engine::Looping::Once);
    addAtDepth(*tilemap, std::move(figure), effectDepth);
}

void MapClass::onMovementEventSkill(Figure& effect, engine::MovementEvent event, std::string_view /*movementName*/) {
    // The figure plays once and takes itself off the map at the end. Other events must not remove
    // it early.
    if (event != engine::MovementEvent::Completed) return;
    log::debug("remove skill");
    effect.removeFromParent();
    log::debug("remove skill1");
}

}  // namespace velkandrum
