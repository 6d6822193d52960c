// Touches on the map, and what a tap on each kind of cell does.

#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "town/Field.h"
#include "town/city.h"

namespace velkandrum {
namespace {

/// A touch that ends further than this from where it began was a scroll.
constexpr float tapRadius = 20;

/// Expansions are priced by their number, from 1, in the town that the player starts with.
constexpr int fieldsOpenAtFirst = 7;
constexpr int locksAtFirst = 89;

}  // namespace

void city::onTouchesBegan(std::span<const engine::Touch> touches) {
    // The first finger to land is followed until it lifts or is cancelled; touches that begin
    // meanwhile are ignored.
    if (finger) return;
    finger = touches.front().id;

    const Vec2 point = delegate->getPointScale(touches.front().location);
    if (!map.touchBeganMove(point)) map.touchBegan(point);
}

void city::onTouchesMoved(std::span<const engine::Touch> touches) {
    // An empty finger differs from any id, so moves are also ignored while no touch is followed.
    if (finger != touches.front().id) return;

    const Vec2 point = delegate->getPointScale(touches.front().location);
    if (!map.touchMovedMove(point)) map.touchMoved(point);
}

void city::onTouchesEnded(std::span<const engine::Touch> touches) {
    if (finger != touches.front().id) return;
    // Freed before the early return, so that a touch which touchEndedMove takes does not block the
    // next one.
    finger.reset();
    if (map.touchEndedMove()) return;

    const Vec2 point = delegate->getPointScale(touches.front().location);
    map.touchEnded(point);
    if (map.checkPress(point, tapRadius)) tap(point);
}

void city::onTouchesCancelled(std::span<const engine::Touch> touches) {
    if (finger == touches.front().id) finger.reset();
}

void city::tap(Vec2 point) {
    if (map.isedit) {
        // The checks stop at the first hit, so a house wins over the kinds after it, and the hit
        // is what map.selected() then gives. Locks are not asked, so they cannot be lifted.
        const bool isHit = map.checkHousePress(point) || map.checkRuongPress(point) || map.checkTrangtriPress(point);
        if (isHit) lift(map.selected());
    } else if (map.checkHousePress(point)) {
        beginHouse();
    } else if (map.checkRuongPress(point)) {
        beginRuong();
    } else if (map.checkLockPress(point)) {
        beginLock();
    }
}

void city::beginHouse() {
    log::debug("click vao 1 ngoi nha bat ky");
    const HouseObject& building = map.selected();
    if (!building.isenable) return;

    switch (building.id) {
        case BuildingKind::farmhouse: return citySoundCallback();
        case BuildingKind::ordersBoard: return cityQuestCallback();
        case BuildingKind::petHouse: return cityPetCallback();
        case BuildingKind::factory: return cityFactoryCallback();
        case BuildingKind::marketStall: return cityShopCallback();
        case BuildingKind::barn: return cityBagCallback();
        case BuildingKind::hallOfFame: return cityRankCallback();
        case BuildingKind::trophyHall: return cityArchiCallback();
        case BuildingKind::henCoop:
        case BuildingKind::cowShed:
        case BuildingKind::sheepPen:
        case BuildingKind::pigsty:
        case BuildingKind::apiary:
        case BuildingKind::tradingPost:
            // Both values are written before the callback, because the view is built inside it.
            player->selectid = firstGoodOf(building.id);
            player->selectvalue = building.lv;
            return building.id == BuildingKind::tradingPost ? citySilkroadCallback() : cityAnimalCallback();
        default: return;
    }
}

// The state of the plot picks the answer: one that is not open yet leads to the expansion dialog,
// an empty one to the seed list, a growing one switches its countdown on or off, and a ripe one is
// harvested.
void city::beginRuong() {
    log::debug("click vao ruong trong trot");
    HouseObject& plot = map.selected();
    if (!plot.isenable) {
        // If checkRuongOpen gives 9, the number is 9 - 7 + 1 = 3, and menuRuongCallback offers it
        // for 6000. A result of 6 gives 0, which lies before the first expansion, so nothing
        // opens.
        player->selectid = map.checkRuongOpen(plot) - fieldsOpenAtFirst + 1;
        if (player->selectid < 1) return;
        menuRuongCallback();
        delegate->openSound(sound::visible);
    } else if (plot.hoid == 0) {
        log::debug("Open kho lay hat giong");
        field::markChosen(plot);
        cityHeroCallback();
    } else if (plot.lv < field::Ripe) {
        field::showCountdown(plot, !plot.istimeshow);
        delegate->openSound(sound::click);
    } else {
        harvest(plot);
    }
}

void city::harvest(HouseObject& plot) {
    log::debug("Thu hoach");
    // The crop and its yield are read from the plot here, so this has to come before field::clear.
    addStock(player->getHeroOpenById(plot.hoid)->count, plot.thuhoach);
    field::clear(plot);
    map.addSkill(MapClass::Effect::Sparkle, plot.position());
    delegate->openSound(sound::powerUp);
    // Goods and cells are saved in one call, as a harvest changes both.
    save({Code::SaveGoods, Code::SaveCells});
}

void city::beginLock() {
    // With 89 locks left the number is 89 - 89 + 1 = 1; with 87 left it is 3, offered for 3 * 1000
    // = 3000.
    player->selectid = locksAtFirst - static_cast<int>(map.locklist.size()) + 1;
    if (player->selectid >= 1) menuLockCallback();
}

}  // namespace velkandrum
