/*
 * Shows the player's place on a ladder of nine VIP steps and hands out the items of the next one.
 * Two numbers drive it: `vip`, the steps claimed, and the level that `checkVip` derives from
 * `countnap`. The claim button is on while the first trails the second, so a player who has earned
 * several steps claims them one by one. Each claim raises `vip`, adds the items, saves and redraws
 * the panel.
 */
#include "payments/VipPanel.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

struct VipStep {
    std::array<int, 3> items{};
    /// Reached by claiming the step; 0 for none.
    int achievement = 0;
};

/// By the number of steps claimed before.
constexpr std::array<VipStep, 9> ladder{{
    {{1, 2, 3}, 6},
    {{2, 3, 4}},
    {{4, 1, 2}, 8},
    {{1, 2, 3}},
    {{2, 3, 4}, 10},
    {{3, 4, 1}},
    {{4, 1, 2}},
    {{1, 2, 3}},
    {{2, 3, 4}},
}};

constexpr int topLevel = static_cast<int>(ladder.size());
constexpr int moneyPerLevel = 250;
constexpr int countPerReward = 5;
constexpr SlotStyle rewardStyle{.scale = 0.75F, .iconScale = 0.5F, .countColor = colors::magenta};

}  // namespace

int checkVip(int countnap) {
    // Rounds down and stops at the top: 249 gives 0, 250 gives 1, 600 gives 2, and 5000 gives 9
    // instead of 20.
    return std::min(countnap / moneyPerLevel, topLevel);
}

VipPanel::VipPanel(ActionDelegate& town, PlayerClass& state, std::string_view levelSeparator)
    : delegate(town), player(state), levelSeparator(levelSeparator) {
    // `viewUI` must come first, since `updateUI` writes through the pointers that it sets.
    viewUI();
    updateUI();
}

void VipPanel::viewUI() {
    badge = &addPicture(*this, "vip0.png", {600, 330});
    levelLine = &addLabel(*this, "", {600, 280});
    neededLine.emplace(addAmountLine(250));
    boughtLine.emplace(addAmountLine(220));
    for (std::size_t i = 0; i < rewardSlots.size(); ++i) {
        rewardSlots[i] = &addItemSlot(*this, {540 + 55 * i, 170}, delegate, rewardStyle);
    }
    getButton = &addCaptionButton(*this, delegate.getText(Text::Collect), {600, 100}, [this] { menuGetCallback(); });
}

AmountLine VipPanel::addAmountLine(float y) {
    return {addLabel(*this, "", {600, y}), frames::ofCurrency(Currency::Money), y - 5, 14};
}

void VipPanel::updateUI() {
    const CharObject& character = *player.character;
    // The clamp keeps the badge within vip0 to vip9. With `vip` 2 the next level is 3, which needs
    // 750, and the badge is vip2; with `vip` 9 the badge is vip9 and the amount lines stay blank.
    const int nextLevel = std::clamp(character.vip, 0, topLevel) + 1;
    const int needed = nextLevel * moneyPerLevel;

    badge->setFrame(fmt::sprintf("vip%d.png", nextLevel - 1));
    levelLine->setText(isAtTop() ? delegate.getText(Text::TopVip)
                                 : fmt::sprintf("%s%s%d", delegate.getText(Text::NextVip), levelSeparator, nextLevel));
    neededLine->show(isAtTop() ? "" : delegate.captioned(Text::VipNeeded, needed),
                     colors::ofRequirement(character.countnap >= needed));
    boughtLine->show(isAtTop() ? "" : delegate.captioned(Text::ToppedUp, character.countnap));

    // `ladder.at` would throw at the top, so an empty step with ids of 0 stands in.
    const VipStep step = isAtTop() ? VipStep{} : ladder.at(character.vip);
    for (std::size_t i = 0; i < rewardSlots.size(); ++i) {
        rewardSlots[i]->show(player.getItemOpenById(step.items[i]), std::to_string(countPerReward));
    }
    updateClaimButton();
}

bool VipPanel::isAtTop() const {
    // A negative `vip` counts as the top too, which keeps it from indexing the ladder and leaves
    // nothing to claim.
    return player.character->vip < 0 || player.character->vip >= topLevel;
}

void VipPanel::updateClaimButton() {
    // With `countnap` 600 and `vip` 1 the button is on, as 2 levels are earned; after that claim
    // it is off.
    getButton->setEnabled(!isAtTop() && player.character->vip < checkVip(player.character->countnap));
}

void VipPanel::receiveGiftNapthe() {
    int& vip = player.character->vip;
    // The old `vip` picks the step and is then raised: a first claim takes entry 0 and leaves 1.
    // As `vip` is a reference, the notice below prints the new level.
    const VipStep& step = ladder.at(vip++);
    for (const int id : step.items) {
        // An id without an item is passed over, and the step still counts as claimed.
        if (ItemObjectOpen* item = player.getItemOpenById(id)) addStock(item->count, countPerReward);
    }
    delegate.save({Code::SaveCharacters, Code::SaveItems});

    const std::string notice =
        fmt::sprintf("%s %d %s", delegate.getText(Text::VipReached), vip, delegate.getText(Text::VipGiftsSent));
    delegate.viewDialog(Question::Notice, 0, notice, false);
    if (step.achievement != 0) delegate.actionDelegate(Code::CheckAchievement, step.achievement);
    updateUI();
}

}  // namespace velkandrum
