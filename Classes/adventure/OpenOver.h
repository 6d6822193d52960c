#pragma once

#include <optional>

#include "adventure/PlayDialog.h"
#include "adventure/PlayResult.h"

namespace velkandrum {

/// The end of a level. `setPlayer` applies the result, has it saved and shows it; no button changes any record.
class OpenOver : public PlayDialog {
private:
    void build() override;
    void addVerdict();
    void addStars();
    void addEarning(Text caption, int amount, std::string_view icon, float y);
    void addButtons();

    /// Applies and shows what the play mode adds to the result.
    void settleMode();
    void showRewards(const StageRewards& rewards);
    void showCups();
    void showLevel(bool hasRisen);
    void reportResult();
    void updateLc();

    /// The stage, the rival's level or the boss, as the play mode has it; nothing in any other mode.
    std::optional<int> sharedValue() const;
    void menuShareCallback();
    void menuCloseCallback();
    void report(PlayCode code, int value2 = 0) { delegate->actionPlayDelegate(code, 0, value2); }
};

}  // namespace velkandrum
