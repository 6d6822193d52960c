/*
 * Shows a fixed gift, takes a code and hands the gift over. `openList` draws the slots from the
 * same tables that `menuNap1Callback` pays out, so the picture and the payment agree as long as
 * both read them. A code that matches credits the purses and items, marks the character, saves and
 * reports `Redeemed`.
 */
#include "payments/OpenGiftcode.h"

#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Pictures.h"
#include "engine/widgets/TextBox.h"
#include "payments/GiftCodes.h"

namespace velkandrum {
namespace {

struct Purse {
    Currency currency;
    int amount;
};

constexpr std::array giftPurses{Purse{Currency::Money, 100}, Purse{Currency::Gold, 5000}};
constexpr std::array giftItems{1, 2};
constexpr int countPerItem = 3;
constexpr int giftGrade = 6;

/// From this level on the box starts with a code in it.
constexpr int filledInLevel = 10;

}  // namespace

void OpenGiftcode::build() {
    logMarks({"dat ten 1", "dat ten 2"});
    addTitle(Text::GiftCode);
    addButton(
        Text::Ok, {150, 40}, [this] { menuNap1Callback(); }, smallButton);
    addImageButton(buttons, {frames::shareButton}, {275, 40}, [this] { menuNap2Callback(); });
    addImageButton(buttons, {frames::guideButton}, {365, 40}, [this] { menuGuideCallback(); });
    addCloseButton();
    openList();
}

void OpenGiftcode::openList() {
    std::vector<ItemSlot*> slots;
    const auto addSlot = [&]() -> ItemSlot& {
        // `slots` has not grown yet at this point, so the first slot stands at 115, the second at
        // 180 and the fourth at 310.
        const Vec2 position{115 + 65 * static_cast<float>(slots.size()), 180};
        return *slots.emplace_back(&addItemSlot(buttons, position, *delegate, {.iconScale = 0.5F}));
    };
    for (const Purse& purse : giftPurses)
        addSlot().showPicture(frames::ofCurrency(purse.currency), std::to_string(purse.amount));
    for (const int id : giftItems) addSlot().show(player->getItemOpenById(id), std::to_string(countPerItem));
    for (ItemSlot* slot : slots) {
        slot->setGrade(giftGrade);
        // The slots are there to be looked at, so they take no press.
        slot->setEnabled(false);
    }

    codeBox = &addTextBox(getText(Text::GiftCode), {212.5, 100});
    if (character().lv >= filledInLevel) codeBox->setText(giftCodes::second);
    open();
}

bool OpenGiftcode::checkName(std::string_view text) {
    // The whole text has to match exactly; a stray space or another case is refused.
    if (text == giftCodes::first || text == giftCodes::second) return true;

    codeBox->setText("");
    delegate->openMessage(getText(Text::WrongGiftCode));
    return false;
}

void OpenGiftcode::menuNap1Callback() {
    // Disabled first, so a second press cannot pay out again while this one is handled. Only a
    // refused code enables the dialog here; after a success it stays disabled.
    setEnable(false);
    if (!checkName(codeBox->text())) return setEnable(true);

    for (const Purse& purse : giftPurses) character().earn(purse.currency, purse.amount);
    logMarks({"1", "2"});
    for (const int id : giftItems) {
        // An item without a record is skipped, and the rest of the gift is still given.
        if (ItemObjectOpen* item = player->getItemOpenById(id)) addStock(item->count, countPerItem);
    }
    // Set before the save, so the mark and the gift are in the state that is saved together.
    character().isgiftcode = true;

    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters, Code::SaveItems});
    report(Redeemed);
}

void OpenGiftcode::menuNap2Callback() {
    InterfaceJNI::postMessageToFB();
}

void OpenGiftcode::menuGuideCallback() {
    delegate->openMessage(getText(Text::GiftCodeGuide));
}

}  // namespace velkandrum
