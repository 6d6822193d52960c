#pragma once

#include "core/NaptheDelegate.h"
#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// A dialog that another one opens over itself, and that reports to that parent.
class ChildDialog : public TownDialog {
public:
    void setNaptheDelegate(NaptheDelegate& opener) { naptheDelegate = &opener; }

protected:
    explicit ChildDialog(const DialogFrame& frame, const DialogOptions& options = {})
        : TownDialog(Code::None, frame, options) {}

    void closefinish() override { naptheDelegate->CancelNap(); }

    NaptheDelegate* naptheDelegate = nullptr;
};

}  // namespace velkandrum
