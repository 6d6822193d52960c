#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The expansion dialog: the offer to open the next field or to clear a lock.
class HouseViewOpen : public TownDialog {
public:
    /// What is on offer, and the value that its purchase is reported with.
    enum Kind { Field = 1, Lock = 2 };

    HouseViewOpen() : TownDialog(Code::Expansion, DialogFrame::small, {.banner = Banner::Second}) {}

    /// Builds and opens the dialog. The gold is paid; the level and the cups are only required.
    void setItem(Code reportCode, Kind offered, int gold, int level, int cups);

private:
    void menuNap1Callback();

    Kind kind = Field;
    int price = 0;
};

}  // namespace velkandrum
