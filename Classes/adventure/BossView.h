#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The seconds that a fight with that boss may last.
int bossTimeLimit(int boss);

/// The map, counted from 0, on which that boss is fought.
int bossMap(int boss);

/// The next boss, and the gift for the last one beaten. It reports the boss's number to start the fight, whose time
/// limit and map it has by then put into `PlayerClass::playtime` and `playmap`.
class BossView : public TownDialog {
public:
    BossView() : TownDialog(Code::Boss, DialogFrame::large, {.farewell = "REMOVE BOSS VIEW INFO GAME"}) {}

private:
    void build() override;
    /// The rules, the rewards and the diagram of the map.
    void iniView();
    void addArrows();
    /// The boss's number, time limit and map.
    void updateView();

    void menuAttackCallback();
    void menuRankCallback();
    void menuGiftCallback();

    MenuItem* giftButton = nullptr;
};

}  // namespace velkandrum
