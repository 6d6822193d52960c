/*
 * Composes engine actions into short motions and chains their steps by callbacks. The pop-in
 * passes from `lvaction` to `lvstep` to `lvfinish`. The callbacks hold the node by reference, so
 * it must still exist when they run.
 */
#include "core/widgets/Motions.h"

namespace velkandrum {

using namespace engine::action;

void movefinish(Node& node) {
    node.stopAllActions();
}

void movefinish2(Node& node) {
    node.removeAllChildren();
    node.removeFromParent();
}

// The closing `movefinish` stops everything on the node, so a `spin` running beside the motion
// ends with it.
void runOnce(Node& node, engine::Action motion) {
    node.run(sequence(std::move(motion), call([&node] { movefinish(node); })));
}

engine::Action springOpen() {
    return sequence(scaleTo(0.3F, 1.3F), scaleTo(0.1F, 1));
}

void spin(Node& node) {
    node.run(repeatForever(rotateBy(0.8F, 90)));
}

void lvaction(Node& picture, float delay) {
    // Opacity and scale are set at once, outside the sequence, so the picture is already hidden
    // during the delay.
    picture.setOpacity(0);
    picture.setScale(2);
    picture.run(sequence(action::delay(delay), call([&picture] { lvstep(picture); })));
}

void lvstep(Node& picture) {
    picture.run(sequence(spawn(fadeTo(0.25F, 255), scaleTo(0.25F, 1)), call([&picture] { lvfinish(picture); })));
}

void lvfinish(Node& picture) {
    movefinish(picture);
}

}  // namespace velkandrum
