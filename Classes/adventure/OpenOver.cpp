/*
 * Settles a finished level and shows the outcome, all within `build`. After the verdict and the
 * earnings are drawn, `settleMode` applies the rules of the play mode, `applyEarnings` pays
 * experience and gold, and `reportResult` asks the play scene to save and to check achievements.
 * Each step relies on the changes made before it. The settling functions add to the records on
 * every call, so `build` may run only once for a level.
 */
#include "adventure/OpenOver.h"

#include "core/Figures.h"
#include "core/FrameNames.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/RuneClass.h"
#include "engine/system/Services.h"

namespace velkandrum {
namespace {

// The kinds of post that the Java side tells apart.
constexpr int victoryPost = 1;
constexpr int defeatPost = 2;

// The movements of the star figure.
constexpr int earnedStar = 0;
constexpr int missedStar = 1;

}  // namespace

void OpenOver::build() {
    addVerdict();
    addStars();
    addEarning(Text::Experience, player->playexp, "mvexpicon.png", 320);
    addEarning(Text::Coins, player->playgold, frames::ofCurrency(Currency::Gold), 290);
    addLeftLabel(*this, fmt::sprintf("%s:", getText(Text::Collect)), {40, 248});
    addButtons();

    settleMode();
    // The earnings are paid while the argument is evaluated, so `showLevel` already reads the new
    // level and the experience left over.
    showLevel(applyEarnings(*player));
    // This has to follow both settling steps: the saves must include their changes, and one
    // achievement depends on the level just reached.
    reportResult();
    updateLc();
}

void OpenOver::addVerdict() {
    const bool isWon = hasWon(*player);
    spin(addPicture(*this, isWon ? "js_shengli.png" : "js_shibai.png", {400, 430}));
    const std::string_view title = isWon ? "gochienthang" : "gothatbai";
    // A win shows "gochienthang.png" to a Vietnamese player and "gochienthang_en.png" to others.
    addPicture(*this, fmt::sprintf("%s%s.png", title, player->isVietnamese() ? "" : "_en"), {400, 430});
}

void OpenOver::addStars() {
    addPicture(*this, frames::ofCompanion(player->playstar), {60, 300}, {.scale = 1.5F});
    for (int place = 0; place < maxStars; ++place) {
        Figure& star = addChild(create<Figure>("ui_star"), 10);
        star.setPosition({320 + 80 * place, 375});
        star.setScale(0.7F);
        // With `playstar` at 2, places 0 and 1 play the earned movement and later places the
        // missed one.
        star.play(place < player->playstar ? earnedStar : missedStar);
    }
}

void OpenOver::addEarning(Text caption, int amount, std::string_view icon, float y) {
    const Label& line = addLeftLabel(*this, fmt::sprintf("%s: +%d", getText(caption), amount), {120, y});
    addPicture(*this, icon, {line.x() + shownWidth(line) + 20, y - 5}, {.scale = 0.5F});
}

void OpenOver::addButtons() {
    addButton(Text::Share, {270, 150}, [this] {
        menuShareCallback();
    }).setCaption(getText(Text::Share), colors::magenta);
    addButton(Text::Rate, {400, 150}, InterfaceJNI::starGame);
    addButton(Text::Close, {530, 150}, [this] { menuCloseCallback(); });
    addCloseButton([this] { menuCloseCallback(); });
}

void OpenOver::settleMode() {
    switch (player->playmode) {
        // The returned rewards point at the player's own item records, so the slots show stock
        // that has already been raised.
        case PlayMode::stage: return showRewards(applyStageResult(*player, delegate->outside().random));
        case PlayMode::duel: applyDuelResult(*player); return showCups();
        case PlayMode::boss: return applyBossResult(*player);
        default: return;
    }
}

void OpenOver::showRewards(const StageRewards& rewards) {
    const auto onTap = [this](const ItemObjectOpen& item) { report(PlayCode::RewardPressed, item.id); };
    Menu& slots = addMenu(*this, 600);
    float x = 70;
    for (const StageReward& reward : rewards) {
        ItemSlot& slot = addItemSlot(slots, {x, 210}, onTap, {.scale = 0.8F, .countColor = colors::magenta});
        // A reward that was not granted has a null item but still takes up its slot, which keeps
        // the row evenly spaced.
        slot.show(reward.item, fmt::sprintf("+%d", reward.amount));
        x += 57;
    }
}

// `applyDuelResult` changes the balance but leaves the stakes alone, so they can still be read
// here after settling.
void OpenOver::showCups() {
    const CharObject& character = *player->character;
    const bool isWon = hasWon(*player);
    const std::string change =
        isWon ? fmt::sprintf("+%d", character.attackwincup) : fmt::sprintf("-%d", character.attacklosecup);
    addPicture(*this, "mvthecup.png", {80, 210}, {.scale = 0.8F});
    addNumber(*this, change, {110, 210},
              {.scale = 0.8F, .color = isWon ? colors::green : colors::red, .align = Align::Left});
}

void OpenOver::showLevel(bool hasRisen) {
    const CharObject& character = *player->character;
    if (hasRisen) addPicture(*this, frames::levelUpSign, {490, 320}, {.z = 700});
    addPicture(*this, "mvline.png", {400, 270}, {.scale = 0.8F}).setRotation(90);
    addPicture(*this, "mvitem0.png", {470, 300});
    shrinkToFit(addNumber(*this, character.lv, {470, 300}), {46, 60});

    // The level may have just risen, so this is the requirement of the new one.
    const int needed = delegate->getExp(character.lv);
    RuneClass& bar = addChild(create<RuneClass>(), 500);
    bar.setPro(0, {"mvexpct.png", "mvexp.png", "mvexpmask.png"}, {150, 13}, {650, 315}, RuneClass::Type::FromLeft);
    bar.setScale(1.4F);
    bar.setMax(needed);
    bar.setValue(character.exp);
    bar.label =
        &addLabel(*this, fmt::sprintf("%s: %d/%d", getText(Text::Experience), character.exp, needed), {650, 285});
}

void OpenOver::reportResult() {
    // All three saves go out in every mode, since `applyEarnings` touches the character and the
    // goods even when no item was won.
    for (const PlayCode save : {PlayCode::SaveCharacters, PlayCode::SaveGoods, PlayCode::SaveItems}) report(save);
    for (const int id : achievementsOfResult(*player)) report(PlayCode::CheckAchievement, id);
}

void OpenOver::updateLc() {
    player->character->lc = 0;
}

// Valid only after `settleMode`. Beating boss 7 leaves `votanid` at 8, and 8 - 1 names the boss
// that was fought; after a loss it is still 7.
std::optional<int> OpenOver::sharedValue() const {
    switch (player->playmode) {
        case PlayMode::stage: return player->selectid;
        case PlayMode::duel: return player->character->attacklv;
        case PlayMode::boss: return player->character->votanid - (hasWon(*player) ? 1 : 0);  // A win has moved it on.
        default: return std::nullopt;
    }
}

void OpenOver::menuShareCallback() {
    // In a mode without a value to share, the tap does nothing.
    if (const std::optional<int> value = sharedValue()) {
        InterfaceJNI::openDialogShare(hasWon(*player) ? victoryPost : defeatPost, player->playmode, *value,
                                      player->languge);
    }
}

void OpenOver::menuCloseCallback() {
    // Switching the buttons off first stops a second tap from reporting again. The report comes
    // last because the scene may remove this dialog in answer to it.
    setEnable(false);
    report(PlayCode::ResultClosed);
}

}  // namespace velkandrum
