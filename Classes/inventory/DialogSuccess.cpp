/*
 * Builds a mask that fades in and a plate with the achievement's grade and name, then lets the
 * plate's own sequence time the banner and end it for the whole sprite.
 */
#include "inventory/DialogSuccess.h"

#include "core/Canvas.h"
#include "core/Diagnostics.h"
#include "core/Figures.h"
#include "core/state/ArchiObjectOpen.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void DialogSuccess::setDialog(const ArchiObjectOpen& achievement) {
    using namespace action;

    Sprite& mask = addPicture(*this, "bgmask.png", canvas::center);
    // Starts out clear, so that the fade has something to cover.
    mask.setOpacity(0);
    runOnce(mask, fadeTo(0.2F, 255));

    Sprite& plate = addPicture(*this, "mvlistmid.png", {400, -200}, {.z = 5});
    addGlow(plate, {35, 35}, 0.6F, 5);
    addPicture(plate, frames::ofAchievementGrade(achievement.star), {35, 35}, {.z = 15});
    addLeftLabel(plate, achievement.name, {90, 56});
    logMarks({"ds1111", "ds1112", "ds1113", "ds1114"});

    // The plate starts at y -200, slides up to 350, stays five seconds and then calls the finish
    // on this sprite, not on the plate.
    plate.run(sequence(moveTo(0.15F, {400, 350}), delay(5), call([this] { DialogSuccessfinish(); })));
}

void DialogSuccess::DialogSuccessfinish() {
    movefinish2(*this);
}

}  // namespace velkandrum
