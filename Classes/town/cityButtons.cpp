// The buttons around the map, and the rewards for a video, a share and an invitation.

#include <utility>

#include "core/Time.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"
#include "town/city.h"

namespace velkandrum {
namespace {

constexpr int firstSocialReward = 50;
constexpr int usualReward = 10;

constexpr UnixTime videoWait = 3600;
constexpr UnixTime socialWait = 900;

/// What the Java side reports.
enum Social { Shared = 1, Invited = 2 };

int socialReward(bool isFirst) {
    return isFirst ? firstSocialReward : usualReward;
}

std::string socialRewardText(bool isFirst) {
    return fmt::sprintf("+%d", socialReward(isFirst));
}

/// One to two waits from now. Single precision rounds it to about two minutes.
UnixTime drawNextShareTime(UnixTime now, engine::Random& random) {
    const float time = static_cast<float>(now + socialWait) + random.uniform() * socialWait;
    return static_cast<UnixTime>(static_cast<std::int64_t>(time));
}

void makeGlow(MenuItem& button) {
    addGlow(button, {30, 30}, 0.8F, 15);
}

}  // namespace

void city::addButtons() {
    buttons = &addMenu(*this, 200);
    btMoney = &addButton("btadd.png", {465, 455}, &city::menuNaptheCallback);
    btGold = &addButton("btadd.png", {635, 455}, &city::menuSilverCallback);
    btCup = &addButton("btadd.png", {295, 455}, &city::cityHouseCallback);
    btHouse = &addButton("btoption14.png", {745, 55}, &city::cityHouseCallback);
    btEdit = &addButton("btoption15.png", {645, 55}, &city::cityEditCallback);

    btNapthe = &addButton("btoption0.png", {750, 380}, &city::menuNaptheCallback);
    makeGlow(*btNapthe);
    btVideo = &addButton("btoption17.png", {750, 290}, &city::cityVideoCallback);
    if (currentTime() >= character().timevideo) makeGlow(*btVideo);

    log::debug("isgiftcode = %d", static_cast<int>(character().isgiftcode));
    if (!character().isgiftcode) {
        btGiftcode = &addButton("btoption12.png", {750, 200}, &city::cityGiftcodeCallback);
        makeGlow(*btGiftcode);
    }

    btShare = &addButton("btoptiontab1.png", {60, 75}, &city::menuFacebookShareCallback);
    shareReward = &decorateRewardButton(*btShare, Text::Share, character().issharefirst);
    btInvite = &addButton("btoptiontab1.png", {160, 75}, &city::menuFacebookInviteCallback);
    inviteReward = &decorateRewardButton(*btInvite, Text::Invite, character().isinvitefirst);
    btClose = &addButton("close.png", {760, 454}, &city::citySoundCallback);

    setEtendEnable(true);
}

MenuItem& city::addButton(std::string_view frame, Vec2 position, void (city::*callback)()) {
    return addImageButton(*buttons, {frame}, position, std::bind_front(callback, this));
}

Label& city::decorateRewardButton(MenuItem& button, Text caption, bool isFirst) const {
    addPicture(button, frames::ofCurrency(Currency::Money), {47.5, 60});
    addLabel(button, getText(caption), {47.5, 20}, {.scale = 0.7F});
    return addNumber(button, socialRewardText(isFirst), {47.5, 95}, {.scale = 0.8F});
}

void city::setAvailable(MenuItem& button, bool isAvailable) {
    button.setEnabled(isAvailable);
    button.setVisible(isAvailable);
}

void city::setEtendEnable(bool enable) {
    setAvailable(*btNapthe, enable);
    if (btGiftcode) setAvailable(*btGiftcode, enable && !character().isgiftcode);
    for (MenuItem* reward : {btVideo, btShare, btInvite}) setAvailable(*reward, false);
    if (enable) offerDueRewards();
}

// Rewards

void city::offerDueRewards() {
    const UnixTime now = currentTime();
    if (now >= character().timevideo) setAvailable(*btVideo, true);
    if (now >= character().timeshare) setAvailable(*btShare, true);
    if (now >= character().timeinvite) setAvailable(*btInvite, true);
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

void city::offerReward(Question type, Text question) {
    setEnable(false);
    delegate->openSound(sound::click);
    viewDialog(type, 1, getText(question), true);
}

void city::rewardVideo() {
    character().timevideo = currentTime() + videoWait;
    payReward(*btVideo, usualReward);
    InterfaceJNI::showVideoAd();
}

void city::updateFacebook(int value) {
    if (value == Shared) {
        character().timeshare = drawNextShareTime(currentTime(), delegate->outside().random);
        rewardSocial(*btShare, *shareReward, character().issharefirst);
    } else if (value == Invited) {
        character().timeinvite = currentTime() + socialWait;
        rewardSocial(*btInvite, *inviteReward, character().isinvitefirst);
    }
}

void city::rewardSocial(MenuItem& button, Label& reward, bool& isFirst) {
    reward.setText(socialRewardText(false));
    payReward(button, socialReward(std::exchange(isFirst, false)));
}

void city::payReward(MenuItem& button, int money) {
    setAvailable(button, false);
    character().earn(Currency::Money, money);
    refresh(TopBarPart::Balances);
    save({Code::SaveCharacters});
}

}  // namespace velkandrum
