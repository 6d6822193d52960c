#pragma once

#include "core/ActionDelegate.h"
#include "core/widgets/Buttons.h"

namespace velkandrum {

/// A row of a `ListApp`, or a card inside such a row: a picture that its owner decorates, with at most one button.
class AppObject : public Sprite {
public:
    /// Shows the frame with its lower-left corner at `position`.
    virtual void setPro(std::string_view frame, Vec2 position);

    /// The button reports `actionDelegate(code, id)`, and takes its caption from the same delegate.
    void setDelegate(ActionDelegate& receiver, Code buttonCode);

    /// `Text{}` stands for no caption.
    void addButton(ButtonFrames pictures, Text caption, Vec2 position, bool enabled);

    /// The row's own switch. It outlasts any number of the list's.
    void setEnable(bool enable);
    /// The list's switch: it reaches the button, and those of the cards inside, only where their own is on.
    void setEnable2(bool enable);

    // These need the button.
    void setButtonScale(float scale) const { button->setScale(scale); }
    void setButtonText(Text caption) const { setButtonText2(delegate->getText(caption)); }
    void setButtonText2(std::string_view caption) const { button->setCaption(caption); }

    int id = 0;
    Code code = Code::None;
    CaptionButton* button = nullptr;

    // The owner's to use.
    int value = 0;
    Sprite* icon = nullptr;

private:
    void menuButtonCallback() { delegate->actionDelegate(code, id); }

    bool buttonEnabled = false;
    ActionDelegate* delegate = nullptr;
};

}  // namespace velkandrum
