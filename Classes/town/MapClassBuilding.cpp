// Placing, moving, mirroring and destroying buildings.

#include <utility>

#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/tilemap/TileMap.h"
#include "town/MapClass.h"

namespace velkandrum {
namespace {

/// The ghost hovers this far above its tiles.
constexpr Vec2 hover{0, 10};
constexpr int ghostZ = 2000;

}  // namespace

// The ghost

void MapClass::addGhost(HouseObjectOpen& kind, bool isMirrored) {
    houseopen = &kind;
    // The player's state carries the ghost's data: `okBuild` makes the new cell from `selectid`,
    // `selectvalue` and `isflipbuild`.
    player->selectid = kind.id;
    player->isflipbuild = isMirrored;

    housebuild = &addPicture(*tilemap, frames::ofBuilding(kind.id), {}, {.z = ghostZ});
    housebuild->setAnchor(anchorOf(kind));
    housebuild->setFlippedX(isMirrored);
    // The loops run in the order of `footprint`, because `checkBuikdTile` pairs squares and tiles
    // by their place in the list.
    for (int i = 0; i < kind.hang; ++i) {
        for (int j = 0; j < kind.cot; ++j) addBuildTile(i, j);
    }
}

void MapClass::addBuildTile(int upLeft, int upRight) {
    const Vec2 base{housebuild->contentSize().width * housebuild->anchor().x, 0};
    // One step up to the right is 64 across and 32.5 up; one step each way cancels out sideways
    // and gives 65 straight up.
    const Vec2 place = base + Vec2{Tile::width / 2 * static_cast<float>(upRight - upLeft),
                                   Tile::rowHeight * static_cast<float>(upRight + upLeft)};
    // Lowered by the hover, so that the shadow lies on the ground while the square floats with the
    // ghost.
    addPicture(*housebuild, frames::ghostShadow, place - hover, {.z = -10}).setAnchor({0.5, 0});
    squares.push_back(&addPicture(*housebuild, frames::freeSquare, place, {.z = 5}));
    squares.back()->setAnchor({0.5, 0});
}

// Needs a ghost to be there, which `isbuild` or `ismove` tells.
void MapClass::removeGhost() {
    std::exchange(housebuild, nullptr)->removeFromParent();
    // The squares are children of the ghost and leave the map with it, so their pointers must go
    // too.
    squares.clear();
    houseedit = nullptr;
    isbuild = ismove = false;
}

Vec2 MapClass::getLocationTile(Vec2 mapPoint) {
    // The finger holds the middle, but the grid wants the foot: a picture 200 high snaps from 100
    // below the finger.
    const Tile base = Tile::snap(mapPoint - Vec2{0, housebuild->contentSize().height / 2});
    log::debug("hang:cot=%d:%d", base.row, base.col);
    return aimGhostAt(base);
}

Vec2 MapClass::aimGhostAt(Tile base) {
    checkBuikdTile(base);
    // Stored even when the place is blocked; `canbuild` decides whether it may be used.
    player->selectvalue = base.index();
    return base.foot() + hover;
}

void MapClass::checkBuikdTile(Tile base) {
    player->canbuild = true;
    auto square = squares.begin();
    // `footprint` gives as many tiles as there are squares, or none, so the iterator cannot run
    // past the end.
    for (const Tile tile : footprint(*houseopen, base)) checkBuikdTile2(**square++, tile);
}

void MapClass::checkBuikdTile2(Sprite& square, Tile tile) {
    log::debug("----hang:cot=%d:%d", tile.row, tile.col);
    // The grid test comes first, so that the layer is not asked for a tile that it does not have.
    const bool isFree = tile.isOnGrid() && layer->tileAt(tile.col, tile.row) == Free;
    square.setFrame(isFree ? frames::freeSquare : frames::blockedSquare);
    if (!isFree) player->canbuild = false;
}

bool MapClass::ghostFits() {
    if (!player->canbuild) delegate->openMessage(delegate->getText(Text::DoesNotFit));
    return player->canbuild;
}

void MapClass::flipBuild() {
    player->isflipbuild = !player->isflipbuild;
    housebuild->setFlippedX(player->isflipbuild);
}

/// A squash, as of something dropped.
void MapClass::effDisplay(Node& node) {
    movefinish(node);
    // Back to full size first, in case an earlier squash stopped halfway.
    node.setScale(1);
    runOnce(node, action::sequence(action::scaleTo(0.1F, 1, 0.85F), action::scaleTo(0.1F, 1)));
}

// A new building

void MapClass::addBuild(int kind, Vec2 point) {
    isbuild = true;
    addGhost(player->houses.at(kind), false);
    // Possible only after `addGhost`, as the aim depends on the picture's height and the kind's
    // footprint.
    housebuild->setPosition(getLocationTile(toMapPoint(point)));
    logMarks({"ab111", "ab112", "ab113", "ab114"});
}

void MapClass::okBuild() {
    if (!ghostFits()) return;

    // The reference is to the cell and not to its entry in `tiles`, so it stays valid when that
    // list grows.
    HouseObject& cell = *player->tiles.emplace_back(create<HouseObject>());
    cell.id = player->selectid;
    cell.tile = player->selectvalue;
    cell.isflip = player->isflipbuild;
    cell.isenable = true;
    cell.lv = 1;

    HouseObjectOpen& kind = kindOf(cell);
    addStock(kind.countexist, 1);
    addCapped(player->character->thecup, kind.hoa, maxBalance);
    player->character->pay(kind.currency(), kind.pricem);

    addCell(cell);
    effDisplay(cell);
    removeGhost();

    delegate->refresh(TopBarPart::Balances);
    delegate->refresh(TopBarPart::Cups);
    // All three have changed: the character's balance and cups, the list of cells, and the kind's
    // `countexist`.
    delegate->save({Code::SaveCharacters, Code::SaveCells, Code::SaveBuildingKinds});
}

void MapClass::removeBuild() {
    if (isbuild) removeGhost();
}

// A lifted building

void MapClass::addEdit(HouseObject& cell) {
    log::debug("ab111");
    // A cell lifted earlier goes back even if this one then turns out not to be movable.
    removeEdit();
    if (kindOf(cell).type < BuildingType::bought) return delegate->openMessage(delegate->getText(Text::CannotMove));

    cell.removeFromParent();
    // Must happen before the ghost is aimed, or the cell's own tiles would block it at its old
    // place.
    enableField(cell);
    houseedit = &cell;
    ismove = true;

    addGhost(kindOf(cell), cell.isflip);
    log::debug("ab113");
    housebuild->setPosition(aimGhostAt(Tile::ofIndex(cell.tile)));
    effDisplay(*housebuild);
    log::debug("ab114");
}

void MapClass::okEdit() {
    if (!ghostFits()) return;

    // Written before `putDown`, which occupies the tiles of the new place.
    houseedit->tile = player->selectvalue;
    houseedit->isflip = player->isflipbuild;
    putDown(*houseedit);
    delegate->save({Code::SaveCells});
}

void MapClass::removeEdit() {
    // Only `okEdit` writes the new place and mirroring to the cell, so putting it down here
    // returns it as it was.
    if (ismove) putDown(*houseedit);
}

void MapClass::putDown(HouseObject& cell) {
    // This sets `houseedit` to null; `cell` refers to the object itself and stays usable.
    removeGhost();
    disableField(cell);
    effDisplay(cell);
}

void MapClass::destroyEdit() {
    if (!ismove) return;

    // Looked up while the cell is still there, since `removeCell` takes it away.
    HouseObjectOpen& kind = kindOf(*houseedit);
    addStock(kind.countexist, -1);
    addCapped(player->character->thecup, -kind.hoa, maxBalance);

    removeCell(*houseedit);
    // The effect takes its place from the ghost, so it has to start before the ghost is removed.
    addSkill(Effect::Demolition, housebuild->position());
    removeGhost();

    delegate->refresh(TopBarPart::Cups);
    delegate->save({Code::SaveCharacters, Code::SaveCells, Code::SaveBuildingKinds});
}

}  // namespace velkandrum
