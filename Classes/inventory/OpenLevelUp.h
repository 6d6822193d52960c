#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// Announces a new level, and offers to share the news. It grants nothing.
class OpenLevelUp : public TownDialog {
public:
    /// The values that it reports with `Code::LevelUp`.
    enum Result { Closed = 0, Share = 1 };

    /// The one kind of rise that there is a number for.
    static constexpr int playerLevel = 1;

    OpenLevelUp() : TownDialog(Code::LevelUp, DialogFrame::small.restingAt(170), {.banner = Banner::Second}) {}

    /// Builds and opens the dialog.
    void setItem(int kind, int level);
    /// Closes the dialog. No button is bound to it.
    void menuNap2Callback() { menuCloseCallback(); }

private:
    void menuNap1Callback();
};

}  // namespace velkandrum
