#pragma once

#include "core/NaptheDelegate.h"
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
    Child& openChildDialog(int z = 500) {
        setEnable(false);
        auto child = create<Child>();
        child->setDelegate(*delegate);
        child->setNaptheDelegate(*this);
        child->setPlayer(*player);
        return addChild(std::move(child), z, childTag);
    }

    /// Null while there is none.
    Dialog* childDialog() const { return childByTag<Dialog>(childTag); }
    void removeChildDialog() { removeChildByTag(childTag); }
};

}  // namespace velkandrum
