/*
 * Plays the game unaided: a round reads the player's state to choose what to do, then acts through
 * taps, drags and waits on the Game it was given. Demand is worked out by shortfall, which picks
 * the seed to sow and decides whether a pen is fed or a factory product made. Those choices are
 * read from live state, so what one step changes steers the next. Counters record deliveries,
 * feeds and factory runs.
 */
#include "tests/game/Farmer.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/widgets/AppObject.h"
#include "core/widgets/Pictures.h"
#include "inventory/OpenLevelUp.h"
#include "production/Needs.h"
#include "production/Orders.h"
#include "tests/support/FreeGround.h"
#include "town/Field.h"
#include "town/Grid.h"

namespace velkandrum {

// Buying comes before the pens and the factory, since both return at once for a kind that is not
// owned.
void Farmer::doTheRounds() {
    tendTheFields();
    deliverOrders();
    for (const int kind : {BuildingKind::henCoop, BuildingKind::factory, BuildingKind::cowShed}) buyIfAffordable(kind);
    for (const int pen : {BuildingKind::henCoop, BuildingKind::cowShed}) runThePen(pen);
    runTheFactory();
    game.wait(3);
}

// Works up the recipes by recursion, which ends only because no good is, through others, an input
// of itself. With 5 ordered, 2 in stock and a product short by 3 that takes 2 each, the sum is 5 -
// 2 + 2 * 3 = 9. A product in surplus counts as 0, so it cannot hide a need; the result itself may
// be negative.
int Farmer::shortfall(const HeroObjectOpen& good) const {
    const PlayerClass& player = game.player();
    int missing = player.orderedAmount(good) - good.count;
    for (const auto& product : player.heroes) {
        for (std::size_t input = 0; input < product->ho.size(); ++input) {
            if (product->ho[input] == good.id) missing += product->hoc[input] * std::max(shortfall(*product), 0);
        }
    }
    for (const auto& cell : player.tiles) missing -= cell->hoid == good.id ? cell->thuhoach : 0;
    for (const auto& slot : player.factories) missing -= slot->ho == good.id ? 1 : 0;
    return missing;
}

bool Farmer::owns(int kind) const {
    return game.player().houses.find(kind)->countexist > 0;
}

void Farmer::tendTheFields() {
    for (const auto& plot : game.player().tiles) {
        if (plot->id != BuildingKind::field || !plot->isenable) continue;
        if (plot->lv == field::Ripe) game.tap(*plot);
        // Read after the harvest tap, so a plot which that tap has emptied is sown in the same
        // pass.
        if (plot->hoid != 0) continue;

        game.tap(*plot);
        // The first of equally needed seeds wins, and at least one must be showing, as the maximum
        // of an empty range is undefined. Needs are taken anew for each plot: at 6 and 5, a sown
        // crop that yields 4 leaves 2 and 5, so the next plot gets the other seed.
        const auto need = [this](const AppObject* seed) { return shortfall(game.good(seed->id)); };
        game.tapRow(std::ranges::max(game.findAll<AppObject>(), {}, need)->id);
    }
}

void Farmer::deliverOrders() {
    const auto isWorthALook = [this](const auto& order) {
        return order->type == 0 || isDeliverable(*order, game.player());
    };
    if (std::ranges::none_of(game.player().quests, isWorthALook)) return;

    game.tapBuilding(BuildingKind::ordersBoard);
    while (game.button(Text::Deliver).isEnabled()) {
        game.tapButton(Text::Deliver);
        ++ordersDelivered;
        // The level-up window covers the board, so the visit ends here and further orders wait for
        // the next round.
        if (game.find<OpenLevelUp>()) return game.tapButton(Text::Cancel);
    }
    close();
}

void Farmer::runThePen(int kind) {
    if (!owns(kind)) return;
    const HeroObjectOpen& good = game.good(firstGoodOf(kind));
    const auto slot = std::ranges::find(game.player().animals, good.id, &AnimalObjectOpen::type);
    // A feed whose time has not passed yet still occupies the pen.
    if (shortfall(good) <= 0 || (*slot)->time >= game.outside.clock.now()) return;

    game.tapBuilding(kind);
    game.wait(0.6F);
    game.tapButton(Text::Feed);
    ++penFeeds;
    close();
}

void Farmer::runTheFactory() {
    const PlayerClass& player = game.player();
    const auto isWanted = [&](const auto& good) {
        return good->type >= HeroObjectOpen::firstFactoryType && shortfall(*good) > 0 &&
               Needs(*good).areCovered(player);
    };
    // A finished slot is reason enough to open the factory, even when no product is wanted.
    const auto isOver = [this](const auto& slot) { return slot->ho != 0 && slot->time < game.outside.clock.now(); };
    const bool hasWork = std::ranges::any_of(player.heroes, isWanted) || std::ranges::any_of(player.factories, isOver);
    if (!owns(BuildingKind::factory) || !hasWork) return;

    game.tapBuilding(BuildingKind::factory);
    game.wait(0.6F);
    for (const auto& product : player.heroes) {
        if (!isWanted(product)) continue;
        constexpr std::array tabs{Text::TabBakery, Text::TabKitchen, Text::TabCrafts};
        // Factory types run on from firstFactoryType in the order of the tabs; at() throws for a
        // type beyond the third.
        game.tapButton(tabs.at(product->type - HeroObjectOpen::firstFactoryType));
        game.tapRow(product->id);
        // Asked again after each tap, because a filled slot lowers the shortfall by one and the
        // ingredients may run out.
        for (; isWanted(product) && game.button(Text::Produce).isEnabled(); ++factoryRuns)
            game.tapButton(Text::Produce);
    }
    close();
}

void Farmer::buyIfAffordable(int kindId) {
    const HouseObjectOpen& kind = *game.player().houses.find(kindId);
    if (owns(kindId) || kind.lvr > game.character().lv || !game.character().canAfford(kind.currency(), kind.pricem))
        return;
    beginPlacing(kindId);
    game.tapButton(frames::placeButton);
}

void Farmer::beginPlacing(int kindId) {
    const HouseObjectOpen& kind = *game.player().houses.find(kindId);
    const Tile site = Tile::ofIndex(findFreeGround(game.player(), kind));
    // The ghost is held by its middle, and snaps to the tile that its foot is over.
    const float height = create<Sprite>(frames::ofBuilding(kindId))->contentSize().height;
    // An empty node marks the drop point among the tiles, so that scrolling and the drag both
    // follow it. It has to stay until the drag has read its place. For a sprite 120 high it sits
    // 50 above the foot.
    Node& grip = game.cell(BuildingKind::field).parent()->addChild(create<Node>());
    grip.setPosition(site.foot() + Vec2{site.isInOddRow() ? -64 : 64, height / 2 - 10});

    game.scrollTo(grip);
    game.tapButton(frames::buildingShopButton);
    game.tapRow(kindId);
    game.drag(canvas::center, game.placeOf(grip));
    grip.removeFromParent();
}

void Farmer::visitTheShop() {
    game.tapBuilding(BuildingKind::marketStall);
    game.wait(1);
    const auto isForBars = [](const auto& item) { return item->isshop && item->ism; };
    const auto offer = std::ranges::find_if(game.player().items, isForBars);
    // A failed assertion only leaves this method, with the stall still open; the caller runs on.
    ASSERT_NE(offer, game.player().items.end());
    game.tapRow((*offer)->id);
    game.tapButton(Text::Buy);
    close();
}

void Farmer::visitTheBag(int itemId, int goodId) {
    game.tapBuilding(BuildingKind::barn);
    game.tapButton(Text::TabItems);
    game.tapRow(itemId);
    game.tapButton(Text::Use);
    game.tapButton(Text::TabFarmGoods);
    game.tapRow(goodId);
    game.tapButton(Text::Sell);
    close();
}

}  // namespace velkandrum
