#pragma once

#include "core/NaptheDelegate.h"
#include "core/dialogs/DialogStack.h"
#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// A dialog that opens a `ChildDialog` over itself, and takes no input while that is there.
class ParentDialog : public TownDialog, public NaptheDelegate {
public:
    void OpenMess(std::string_view text) override { delegate->openMessage(text); }

    void CancelNap() override {
        removeChildDialog();
        setEnable(true);
    }

protected:
    using TownDialog::TownDialog;

    /// The caller goes on to give the child its subject.
    template <class Child>
    Child& openChildDialog(int z = layer::dialog) {
        setEnable(false);
        const auto prepare = [this](Child& child) {
            child.setDelegate(*delegate);
            child.setNaptheDelegate(*this);
        };
        return addDialog<Child>(*this, {.tag = childTag, .z = z, .sound = {}}, prepare, *player);
    }

    /// Null while there is none.
    Dialog* childDialog() const { return childByTag<Dialog>(childTag); }
    void removeChildDialog() { removeChildByTag(childTag); }
};

}  // namespace velkandrum
