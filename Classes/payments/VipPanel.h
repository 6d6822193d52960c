#pragma once

#include <array>
#include <optional>

#include "core/widgets/AmountLine.h"

namespace velkandrum {

class ActionDelegate;
class ItemSlot;
class PlayerClass;

/// The VIP level that this much bought `money` has earned, claimed or not.
int checkVip(int countnap);

/// The right-hand side of both currency dialogs: the player's place on the VIP ladder, the rewards of the next step
/// and the button that claims them. It is laid out in the coordinates of the dialog's panel.
class VipPanel : public Menu {
public:
    /// `levelSeparator` stands between the caption of the next level and its number.
    VipPanel(ActionDelegate& town, PlayerClass& state, std::string_view levelSeparator);

    /// Switches the claim button on if a reward is waiting, and off if not.
    void updateClaimButton();

private:
    void viewUI();
    AmountLine addAmountLine(float y);

    void updateUI();
    bool isAtTop() const;

    void menuGetCallback() { receiveGiftNapthe(); }
    void receiveGiftNapthe();

    ActionDelegate& delegate;
    PlayerClass& player;
    std::string levelSeparator;

    Sprite* badge = nullptr;
    Label* levelLine = nullptr;
    std::optional<AmountLine> neededLine;
    std::optional<AmountLine> boughtLine;
    std::array<ItemSlot*, 3> rewardSlots{};
    MenuItem* getButton = nullptr;
};

}  // namespace velkandrum
