#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// One world of the adventure: its five stages and its rewards. It reports the number of the stage chosen.
class WorldViewGo : public TownDialog {
public:
    WorldViewGo() : TownDialog(Code::World, DialogFrame::tall) {}

    /// Fills and opens the dialog. A world with no record has neither stars nor rewards.
    void openWorld(int id);

    /// Replaces the heading that `openWorld` has made.
    void displayTip(std::string_view text) { heading->setText(text); }

private:
    void build() override;
    void addStage(int stage, int stars, float x);
    void menuGoCallback(int stage) { report(stage); }

    Label* heading = nullptr;
};

}  // namespace velkandrum
