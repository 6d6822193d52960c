/*
 * Adds coins to the player's state and lets the label follow. updateScore changes playcoin and
 * pulses the label; updateScoreStep then raises playcoinshown by one a call until it has caught
 * up.
 */
#include "adventure/level/ControlScorePlay.h"

#include "adventure/level/ControlHeartPlay.h"
#include "adventure/level/ControlMotions.h"
#include "adventure/level/MapXuObject.h"
#include "core/state/Limits.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int coinsPerLife = 1000;
constexpr float labelScale = 0.8F;

}  // namespace

void ControlScorePlay::addStarControl(Node& node) {
    addPicture(node, "mvbgtip.png", {100, 430});
    addPicture(node, MapXuObject::coinFrame, {35, 430}, {.z = 1000});
    scoreLabel = &addNumber(node, 0, {110, 430}, {.scale = labelScale, .z = 1600});
}

void ControlScorePlay::updateScore(int amount) {
    addCapped(player->playcoin, amount, maxBalance);
    vlDisplay(*scoreLabel, 1.5F, labelScale);
    // The new total decides: 995 + 5 gives a life, 995 + 10 does not. The test against 0 is needed
    // because 0 % 1000 is 0 too.
    if (player->playcoin > 0 && player->playcoin % coinsPerLife == 0) controlHeart->addHeart();
}

void ControlScorePlay::updateScoreStep() {
    if (player->playcoinshown < player->playcoin) scoreLabel->setText(std::to_string(++player->playcoinshown));
}

}  // namespace velkandrum
