/*
 * Turns a press on one of two flag buttons into a single report: both callbacks pass their
 * language constant to `choose`, which hands it to the delegate.
 */
#include "core/dialogs/OpenLanguge.h"

#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"

namespace velkandrum {

void OpenLanguge::build() {
    // The current language's button is the disabled one, and shows its flag in full colour.
    MenuItem& englishButton = addImageButton(buttons, {frames::englishButtonDim, frames::englishButton}, {145, 150},
                                             [this] { menuNap1Callback(); });
    MenuItem& vietnameseButton = addImageButton(buttons, {frames::vietnameseButtonDim, frames::vietnameseButton},
                                                {280, 150}, [this] { menuNap2Callback(); });
    (player->isVietnamese() ? vietnameseButton : englishButton).setEnabled(false);
    addCloseButton();
    open();
}

void OpenLanguge::menuNap1Callback() {
    choose(PlayerClass::english);
}

void OpenLanguge::menuNap2Callback() {
    choose(PlayerClass::vietnamese);
}

// Changes no language itself: the player's setting stays as it is unless the delegate acts on the
// report. Input is not turned on again here.
void OpenLanguge::choose(int language) {
    setEnable(false);
    delegate->OkNap(1, language);
}

}  // namespace velkandrum
