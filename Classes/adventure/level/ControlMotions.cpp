/*
 * Builds the pulse and the bounce that the level's controls share.
 */
#include "adventure/level/ControlMotions.h"

#include "core/widgets/Motions.h"

namespace velkandrum {

using namespace engine::action;

void vlDisplay(Node& node, float peak, float rest) {
    node.stopAllActions();
    runOnce(node, sequence(scaleTo(0.15F, peak), scaleTo(0.15F, rest)));
}

engine::Action bounce(Vec2 ground) {
    // The targets are absolute, so each hop ends exactly on the ground. The three together take
    // 0.89 s.
    const auto hop = [ground](float height, float secondsUp, float secondsDown) {
        return sequence(moveTo(secondsUp, ground + Vec2{0, height}), moveTo(secondsDown, ground));
    };
    return sequence(hop(50, 0.3F, 0.25F), hop(20, 0.15F, 0.1F), hop(7, 0.06F, 0.03F));
}

}  // namespace velkandrum
