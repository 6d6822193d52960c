#pragma once

#include "tests/game/Dice.h"
#include "tests/support/Game.h"

namespace velkandrum {

/// Does to the game whatever a player, a second finger, the phone or the network could, with no plan and no patience.
class Monkey {
public:
    Monkey(Game& game, Dice& dice) : game(game), dice(dice) {}

    /// One event, and then a few frames or none.
    void act();

    /// Finds the way back to the town as a player would, and fails the test unless the town then answers.
    void returnToTheTown();

private:
    Vec2 anywhere();
    void touch(int finger, Vec2 point);

    void tapAButton();
    void tapACell();
    void tapAnywhere();
    void drag();
    void useASecondFinger();
    void pressBack();
    void type();
    void jumpTheClock();
    void callFromJava();
    void visitTheBackground();
    void answerTheGateway();
    void killAndRestart();

    bool stepTowardsTheTown();
    bool tapIfShown(std::string_view frame, Node* parent = nullptr);

    Game& game;
    Dice& dice;
};

/// Fails the test if a balance or a stock is below 0.
void expectNothingOverdrawn(const PlayerClass& player);

}  // namespace velkandrum
