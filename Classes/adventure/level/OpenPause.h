#pragma once

#include "adventure/PlayDialog.h"

namespace velkandrum {

/// A level's pause dialog, with its help and the legend of the door and the power-ups.
class OpenPause : public PlayDialog {
public:
    /// The second values that it reports with `PlayCode::Pause`.
    enum Result { Continue = 1, Exit = 2 };

private:
    void build() override;
    void onRemoved() override;
    void addLegend(std::string_view frame, Text meaning, float y);

    void menuContinueCallback() { report(Continue); }
    void menuExitCallback() { report(Exit); }
    void report(Result choice);
};

}  // namespace velkandrum
