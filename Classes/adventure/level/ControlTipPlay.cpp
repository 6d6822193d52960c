/*
 * Shows the boss warning once for each ControlTipPlay.
 */
#include "adventure/level/ControlTipPlay.h"

#include "adventure/level/ControlMotions.h"
#include "core/FrameNames.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

using namespace engine::action;

void ControlTipPlay::addBossControl(Node& node) {
    if (isshow) return;
    isshow = true;
    effDisplay(addPicture(node, frames::bossSign, {400, 350}, {.scale = 0, .z = 3000}));
}

void ControlTipPlay::effDisplay(Sprite& warning) {
    // This action and the next run side by side. The growth from scale 0 is over after 0.8 s, well
    // before the shrinking starts at 4.89 s.
    warning.run(sequence(bounce(warning.position()), delay(4), scaleTo(0.25F, 0), removeSelf()));
    warning.run(sequence(scaleTo(0.55F, 1.2F), scaleTo(0.25F, 1)));
}

}  // namespace velkandrum
