#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

class ArchiObjectOpen;

/// The achievements: what has been reached, and the rewards to claim for it.
class ArchiView : public TownDialog {
public:
    ArchiView() : TownDialog(Code::Achievements, DialogFrame::large, {.farewell = farewell::itemView}) {}

    /// Pays that achievement's rewards and has the items saved. The town calls it for a row's button, and goes on to
    /// save the achievements.
    void setUpdateArchi(int id);

private:
    void build() override;
    void openlistmap();
    void addShopItem(const ArchiObjectOpen& achievement);
    void showState(AppObject& row, const ArchiObjectOpen& achievement);
    void receiveUpdateArchi(ArchiObjectOpen& achievement);

    ListApp* listApp = nullptr;
};

}  // namespace velkandrum
