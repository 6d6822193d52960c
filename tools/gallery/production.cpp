/*
 * Shows the pen, the trading post, the pet house, the factory and the orders board. Most screens
 * go through visit, which sets up a grown farm with one building and opens that building's dialog;
 * the two order screens enter the town with goods of their own.
 */
#include "tests/production/Production.h"

#include "core/state/BuildingKind.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

// Asks for more than visit has in stock: 148 wheat cover the 125, but 27 eggs fall short of 40 and
// 12 loaves short of 14.
void wantGoods(PlayerClass& player) {
    setOrder(player, 1,
             {{goods::egg, 40}, {goods::tea, 12}, {goods::bread, 14}, {goods::wheat, 125}, {goods::pizza, 9}});
    player.getQuestOpenById(1)->gold = 385;
    player.getQuestOpenById(1)->exp = 240;
}

/// Opens that building's dialog on a well-grown farm.
void visit(Game& game, Cell building) {
    game.enterTown({.level = 30,
                    .gold = 8000,
                    .money = 340,
                    .goods = {{goods::wheat, 148}, {goods::tomato, 9}, {goods::egg, 27}, {goods::bread, 12}},
                    .cells = {building},
                    .prepare = wantGoods});
    game.tapBuilding(building.kind);
}

void pen(Game& game) {
    visit(game, {BuildingKind::henCoop});
    game.tapButton(Text::Feed);
    game.tapRow(2);
}

void tradeRoad(Game& game) {
    visit(game, {BuildingKind::tradingPost, 2});
    game.tapButton(Text::SetOff);
    game.skip(25);
}

void emptyFactory(Game& game) {
    visit(game, {BuildingKind::factory});
}

void busyFactory(Game& game) {
    emptyFactory(game);
    game.tapRow(goods::bread);
    // Starts four runs 5 seconds apart, so they stand at different points of their time in the
    // picture.
    for (int run = 0; run < 4; ++run) {
        game.tapButton(Text::Produce);
        game.skip(5);
    }
    // Selects another product at the end, while the bread is still the one ordered.
    game.tapRow(goods::pizza);
}

void firstOrders(Game& game) {
    game.enterTown({.goods = {{goods::wheat, 9}}});
    game.tapBuilding(BuildingKind::ordersBoard);
}

void lateOrders(Game& game) {
    game.enterTown({.level = 30, .goods = {{goods::wheat, 1480}, {goods::egg, 127}}, .prepare = wantGoods});
    game.tapBuilding(BuildingKind::ordersBoard);
}

const Screens screens{
    {"production-pen", pen},
    {"production-road", tradeRoad},
    {"production-pets",
     [](Game& game) {
         visit(game, {BuildingKind::petHouse, 2});
     }},
    {"production-factory-empty", emptyFactory},
    {"production-factory-busy", busyFactory},
    {"production-orders-first", firstOrders},
    {"production-orders-late", lateOrders},
};

}  // namespace
}  // namespace velkandrum::gallery
