#pragma once

#include "core/NaptheDelegate.h"
#include "core/dialogs/Dialog.h"

namespace velkandrum {

/// The start menu's language chooser. It reports a choice as `OkNap(1, language)`.
class OpenLanguge : public Dialog {
public:
    OpenLanguge() : Dialog(DialogFrame::small) {}

    void setDelegate(NaptheDelegate& opener) { delegate = &opener; }

private:
    void build() override;
    void menuNap1Callback();
    void menuNap2Callback();
    void choose(int language);
    void closefinish() override { delegate->CancelNap(); }

    NaptheDelegate* delegate = nullptr;
};

}  // namespace velkandrum
