/*
 * Draws a level's buttons and turns touches into commands for the delegate. A move button notes
 * the id of its touch, which endTouch compares before it sends Stop; jump and fire send their
 * command as soon as they are pressed. The hero is only read here, for his jump state and his
 * fireball count.
 */
#include "adventure/level/ControlButtonPlay.h"

#include "adventure/level/ControlMotions.h"
#include "adventure/level/MapHeroObject.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr float pressedScale = 1.2F;

}  // namespace

void ControlButtonPlay::addButtonControl(Node& node) {
    btLeft = &addPicture(node, "btmoveleft.png", {70, 55}, {.z = 3000});
    btRight = &addPicture(node, "btmoveright.png", {170, 55}, {.z = 3000});
    btJump = &addPicture(node, "btjump.png", {730, 70}, {.z = 3000});
    btBullet = &addPicture(node, "btbullet.png", {630, 110}, {.z = 1500});
    bulletLabel = &addNumber(node, 0, {630, 128}, {.scale = 0.8F, .z = 1600});
}

int ControlButtonPlay::bullets() const {
    return hero ? hero->bullets : 0;
}

void ControlButtonPlay::updateBullet() {
    bulletLabel->setText(std::to_string(bullets()));
}

void ControlButtonPlay::beginTouch(int id, Vec2 point) {
    const auto isOn = [point](const Sprite* button) { return button->boundingBox().contains(point); };
    if (isOn(btLeft) || isOn(btRight)) {
        touchId = id;
        steer(isOn(btLeft) ? PlayCode::MoveLeft : PlayCode::MoveRight);
    } else if (isOn(btJump)) {
        if (hero && !hero->isjump) press(*btJump, PlayCode::Jump);
    } else if (isOn(btBullet) && bullets() > 0) {
        press(*btBullet, PlayCode::Fire);
    }
}

void ControlButtonPlay::endTouch(int id) {
    // If touch 1 holds left and touch 2 then presses right, touchId is 2: lifting touch 1 changes
    // nothing, and lifting touch 2 stops the hero.
    if (id == touchId) steer(PlayCode::Stop);
}

void ControlButtonPlay::steer(PlayCode command) {
    // Both scales are set on every command, so Stop, which matches neither button, brings both
    // back to normal size.
    btLeft->setScale(command == PlayCode::MoveLeft ? pressedScale : 1);
    btRight->setScale(command == PlayCode::MoveRight ? pressedScale : 1);
    delegate->actionPlayDelegate(command, 0, 0);
}

void ControlButtonPlay::press(Sprite& button, PlayCode command) {
    effDisplay(button);
    delegate->actionPlayDelegate(command, 0, 0);
}

void ControlButtonPlay::effDisplay(Sprite& button) {
    // A tap during a running pulse would otherwise start the next one from a half-swollen size.
    button.setScale(1);
    vlDisplay(button, pressedScale, 1);
}

}  // namespace velkandrum
