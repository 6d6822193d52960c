// The buttons around the map, and the rewards for a video, a share and an invitation.

#include <utility>

#include "core/FrameNames.h"
#include "core/Time.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"
#include "town/Rewards.h"
#include "town/city.h"

namespace velkandrum {
namespace {

/// What the Java side reports.
enum Social { Shared = 1, Invited = 2 };

void makeGlow(MenuItem& button) {
    addGlow(button, {30, 30}, 0.8F, 15);
}

}  // namespace

// Creates all the buttons in one menu, so that setEnable can switch them together. The pointers
// are kept because showControls and the rewards switch single buttons later.
void city::addButtons() {
    buttons = &addMenu(*this, 200);
    btMoney = &addButton(frames::plusButton, {465, 455}, &city::menuNaptheCallback);
    btGold = &addButton(frames::plusButton, {635, 455}, &city::menuSilverCallback);
    btCup = &addButton(frames::plusButton, {295, 455}, &city::cityHouseCallback);
    btHouse = &addButton(frames::buildingShopButton, {745, 55}, &city::cityHouseCallback);
    btEdit = &addButton(frames::editButton, {645, 55}, &city::cityEditCallback);

    btNapthe = &addButton(frames::topUpButton, {750, 380}, &city::menuNaptheCallback);
    makeGlow(*btNapthe);
    btVideo = &addButton(frames::videoButton, {750, 290}, &city::cityVideoCallback);
    if (isOffered(character(), Reward::Video, currentTime())) makeGlow(*btVideo);

    log::debug("isgiftcode = %d", static_cast<int>(character().isgiftcode));
    // With the code already redeemed the button is never made and btGiftcode stays null, so each
    // use has to check it.
    if (!character().isgiftcode) {
        btGiftcode = &addButton(frames::giftCodeButton, {750, 200}, &city::cityGiftcodeCallback);
        makeGlow(*btGiftcode);
    }

    btShare = &addButton("btoptiontab1.png", {60, 75}, &city::menuFacebookShareCallback);
    shareReward = &decorateRewardButton(*btShare, Text::Share, Reward::Share);
    btInvite = &addButton("btoptiontab1.png", {160, 75}, &city::menuFacebookInviteCallback);
    inviteReward = &decorateRewardButton(*btInvite, Text::Invite, Reward::Invitation);
    btClose = &addButton(frames::close, {760, 454}, &city::citySoundCallback);

    // This comes last because it touches the buttons made above. It also hides the rewards that
    // are not due yet.
    setEtendEnable(true);
}

MenuItem& city::addButton(std::string_view frame, Vec2 position, void (city::*callback)()) {
    return addImageButton(*buttons, {frame}, position, std::bind_front(callback, this));
}

Label& city::decorateRewardButton(MenuItem& button, Text caption, Reward reward) const {
    addPicture(button, frames::ofCurrency(Currency::Money), {47.5, 60});
    addLabel(button, getText(caption), {47.5, 20}, {.scale = 0.7F});
    // The number is what the next reward pays, so a first share shows +50.
    return addNumber(button, rewardText(rewardAmount(character(), reward)), {47.5, 95}, {.scale = 0.8F});
}

void city::setAvailable(MenuItem& button, bool isAvailable) {
    button.setEnabled(isAvailable);
    button.setVisible(isAvailable);
}

void city::setEtendEnable(bool enable) {
    setAvailable(*btNapthe, enable);
    // The second test keeps the button hidden if the code has been redeemed since the town was
    // built.
    if (btGiftcode) setAvailable(*btGiftcode, enable && !character().isgiftcode);
    // All three are hidden first, and offerDueRewards then shows those whose time has come.
    for (MenuItem* reward : {btVideo, btShare, btInvite}) setAvailable(*reward, false);
    if (enable) offerDueRewards();
}

// Rewards

void city::offerDueRewards() {
    const UnixTime now = currentTime();
    for (const auto& [button, reward] : {std::pair(btVideo, Reward::Video), std::pair(btShare, Reward::Share),
                                         std::pair(btInvite, Reward::Invitation)}) {
        if (isOffered(character(), reward, now)) setAvailable(*button, true);
    }
}

void city::cityVideoCallback() {
    offerReward(Question::Video, Text::ConfirmVideo);
}

void city::menuFacebookShareCallback() {
    offerReward(Question::Share, Text::ConfirmShare);
}

void city::menuFacebookInviteCallback() {
    offerReward(Question::Invite, Text::ConfirmInvite);
}

// Only asks the question and pays nothing. Input goes off first, so that the town does not react
// behind the dialog.
void city::offerReward(Question type, Text question) {
    setEnable(false);
    delegate->openSound(sound::click);
    viewDialog(type, 1, getText(question), true);
}

void city::rewardVideo() {
    // The reward is paid and saved before the video is called up.
    payReward(*btVideo, Reward::Video);
    InterfaceJNI::showVideoAd();
}

// Any value other than the two known reports is ignored.
void city::updateFacebook(int value) {
    if (value == Shared) {
        rewardSocial(*btShare, *shareReward, Reward::Share);
    } else if (value == Invited) {
        rewardSocial(*btInvite, *inviteReward, Reward::Invitation);
    }
}

void city::rewardSocial(MenuItem& button, Label& amount, Reward reward) {
    payReward(button, reward);
    // The label is written after the payment, since takeReward has by then cleared the first-time
    // flag: +50 turns into +10.
    amount.setText(rewardText(rewardAmount(character(), reward)));
}

void city::payReward(MenuItem& button, Reward reward) {
    // takeReward moves the stored time ahead before the button is hidden, so the next updateSecond
    // does not offer it again.
    const int money = takeReward(character(), reward, currentTime(), delegate->outside().random);
    setAvailable(button, false);
    character().earn(Currency::Money, money);
    refresh(TopBarPart::Balances);
    // Saving comes last, so that the new balance and the new waiting time are stored together.
    save({Code::SaveCharacters});
}

}  // namespace velkandrum
