/*
 * Connects a row or card to its delegate: a press goes through `menuButtonCallback`, which hands
 * over the code and id as they are at that moment. `setDelegate` has to come before an `addButton`
 * with a caption, because the caption's text is asked of the delegate.
 */
#include "core/widgets/AppObject.h"

namespace velkandrum {

void AppObject::setPro(std::string_view frame, Vec2 position) {
    setFrame(frame);
    setAnchor({0, 0});
    setPosition(position);
}

void AppObject::setDelegate(ActionDelegate& receiver, Code buttonCode) {
    delegate = &receiver;
    code = buttonCode;
}

void AppObject::addButton(ButtonFrames pictures, Text caption, Vec2 position, bool enabled) {
    button =
        &addCaptionButton(addMenu(*this, 5), "", position, [this] { menuButtonCallback(); }, {.pictures = pictures});
    if (caption > Text{}) setButtonText(caption);
    setEnable(enabled);
}

void AppObject::setEnable(bool enable) {
    buttonEnabled = enable;
    if (button) button->setEnabled(enable);
}

// The row's own switch stays as it was, so switching the list off and on again brings back only
// buttons whose last `setEnable` was true. A row without a button still passes the call on to its
// cards.
void AppObject::setEnable2(bool enable) {
    if (button && buttonEnabled) button->setEnabled(enable);
    for (const auto& child : children()) {
        if (auto* card = dynamic_cast<AppObject*>(child.get())) card->setEnable2(enable);
    }
}

}  // namespace velkandrum
