/*
 * Shows a text with either a lone Ok that merely dismisses, or Ok and Cancel, where only that Ok
 * passes the stored question and subject to `buttonDelegate`.
 */
#include "core/dialogs/OpenDialog.h"

#include "core/widgets/Labels.h"

namespace velkandrum {

void OpenDialog::setItem(Question question, int subject, std::string_view text, bool twoButtons) {
    type = question;
    value = subject;

    // A full line is a little wider than the panel.
    shrinkToWidth(addLabel(panel, text, {207.5, 170}, {.lineWidth = 537.5F, .z = 600}), 375);
    if (twoButtons) {
        addButton(Text::Ok, {145, 40}, [this] { menuNap1Callback(); });
        addDismissButton(Text::Cancel, {280, 40});
    } else {
        addDismissButton(Text::Ok, {212.5, 40});
    }
    addCloseButton();
    open();
}

void OpenDialog::menuNap1Callback() {
    // Input goes off before the answer is sent, so a second press cannot answer twice.
    setEnable(false);
    dialogDelegate->buttonDelegate(type, value, 0);
}

}  // namespace velkandrum
