/*
 * Provides the common frame of a level's dialogs: a sprite over the whole canvas, transparent
 * until `setPlayer` has had the derived class build its content and starts the fade.
 */
#include "adventure/PlayDialog.h"

#include "core/Canvas.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/dialogs/Dialog.h"
#include "core/widgets/Motions.h"

namespace velkandrum {

PlayDialog::PlayDialog() : Sprite("bgmask.png"), buttons(addMenu(*this, 5)) {
    setContentSize(canvas::size);
    setPosition(canvas::center);
    setOpacity(0);
}

void PlayDialog::setPlayer(PlayerClass& state) {
    player = &state;
    showBanner(Banner::First, state);
    // Derived classes read `player` and `delegate` in here, so both must be set.
    build();
    runOnce(*this, action::fadeTo(0.35F, 255));
}

void PlayDialog::onRemoved() {
    InterfaceJNI::removeAds();
}

CaptionButton& PlayDialog::addButton(Text caption, Vec2 position, Callback onPress) {
    return addCaptionButton(buttons, getText(caption), position, std::move(onPress));
}

void PlayDialog::addCloseButton(Callback onPress) {
    addImageButton(buttons, frames::closeButton, {750, 430}, std::move(onPress));
}

}  // namespace velkandrum
