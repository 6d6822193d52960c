#pragma once

#include "core/DialogDelegate.h"
#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The message dialog: a notice with one button, or a confirmation with two.
class OpenDialog : public TownDialog {
public:
    OpenDialog() : TownDialog(Code::Message, DialogFrame::small, {.banner = Banner::Second}) {}

    void setDialogDelegate(DialogDelegate& asker) { dialogDelegate = &asker; }

    /// Builds and opens the dialog. A confirmation is reported with `question` and `subject`.
    void setItem(Question question, int subject, std::string_view text, bool twoButtons);

private:
    void menuNap1Callback();
    void closefinish() override { dialogDelegate->closeDelegate(type, 0, 0); }

    Question type = Question::Notice;
    int value = 0;
    DialogDelegate* dialogDelegate = nullptr;
};

}  // namespace velkandrum
