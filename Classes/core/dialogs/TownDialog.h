#pragma once

#include "core/ActionDelegate.h"
#include "core/dialogs/Dialog.h"
#include "core/widgets/ListApp.h"

namespace velkandrum {

class CharObject;

/// A dialog that takes its texts from the town and reports to it.
class TownDialog : public Dialog {
public:
    /// Comes before `setPlayer`.
    void setDelegate(ActionDelegate& town) { delegate = &town; }

protected:
    /// `code` is what the dialog reports its own results with, and with the value 0 its closing.
    TownDialog(Code code, const DialogFrame& frame, const DialogOptions& options = {})
        : Dialog(frame, options), code(code) {}

    /// Most results make the town remove the dialog.
    void report(int value) { delegate->actionDelegate(code, value); }
    void closefinish() override { report(0); }

    const std::string& getText(Text id) const { return delegate->getText(id); }
    std::string captioned(Text caption, std::int64_t number) const { return delegate->captioned(caption, number); }
    CharObject& character() const;

    using Dialog::addTitle;
    void addTitle(Text text) { addTitle(getText(text)); }
    /// The name of that building kind as the title; an empty plate when the kind is unknown.
    void addBuildingTitle(int kind);

    CaptionButton& addButton(Text caption, Vec2 position, Callback onPress, const ButtonStyle& style = {});
    /// A captioned button that closes the dialog.
    CaptionButton& addDismissButton(Text caption, Vec2 position, const ButtonStyle& style = {});

    ListApp& addList(const ListApp::Layout& layout);

    ActionDelegate* delegate = nullptr;
    Code code;
};

}  // namespace velkandrum
