/*
 * Counts the lives and shows them as text such as "X3". Gains and losses both go through
 * changeLives, which rewrites the label and pulses it, so addHeartControl has to come first to
 * create that label.
 */
#include "adventure/level/ControlHeartPlay.h"

#include "adventure/level/ControlMotions.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int startingLives = 3;
constexpr float labelScale = 0.5F;

}  // namespace

void ControlHeartPlay::addHeartControl(Node& node) {
    lives = startingLives;
    heartSprite = &addPicture(node, "mvplayheart.png", {575, 460}, {.z = 3000});
    heartLabel = &addNumber(node, livesText(), {620, 460}, {.scale = labelScale, .z = 1600});
}

void ControlHeartPlay::changeLives(int change) {
    lives += change;
    heartLabel->setText(livesText());
    vlDisplay(*heartLabel, 1.2F, labelScale);
}

std::string ControlHeartPlay::livesText() const {
    return fmt::sprintf("X%d", lives);
}

void ControlHeartPlay::effDisplay(Sprite& picture) {
    picture.stopAllActions();
    picture.setScale(0);
    // The two run side by side: the picture has its full size after 0.25 s, while the bounce goes
    // on.
    runOnce(picture, action::spawn(bounce(picture.position()), action::scaleTo(0.25F, 1)));
}

}  // namespace velkandrum
