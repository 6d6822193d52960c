#pragma once

#include "core/FrameNames.h"
#include "tests/support/Game.h"

namespace velkandrum {

/// A sensible player, who spends no real money. It reads the game's state to decide, and acts by touch alone.
class Farmer {
public:
    explicit Farmer(Game& game) : game(game) {}

    /// Does whatever can be done now, and then waits a few seconds.
    void doTheRounds();

    /// Buys a building of that kind and holds it over free ground, for the tick to place it.
    void beginPlacing(int kindId);

    /// Buys one item in the shop for the bars that a new player has.
    void visitTheShop();
    /// Opens one item of the bag, and sells one good.
    void visitTheBag(int itemId, int goodId);

    int ordersDelivered = 0;
    int factoryRuns = 0;
    int penFeeds = 0;

private:
    /// How many more of the good the orders and their recipes need than are in stock or on the way.
    int shortfall(const HeroObjectOpen& good) const;
    bool owns(int kind) const;

    void tendTheFields();
    void deliverOrders();
    void runThePen(int kind);
    void runTheFactory();
    void buyIfAffordable(int kindId);
    void close() { game.tapButton(frames::close); }

    Game& game;
};

}  // namespace velkandrum
