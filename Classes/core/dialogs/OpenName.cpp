/*
 * Lets the player type a name, checks it, and has the town ask before anything is charged or
 * stored. Ok only validates and asks; `sendChangeName` later reads the same text box, so the
 * dialog has to stay alive in between.
 */
#include "core/dialogs/OpenName.h"

#include <algorithm>

#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/widgets/TextBox.h"

namespace velkandrum {
namespace {

constexpr int renamePrice = 200;
// Counted in bytes, so accented letters in UTF-8 use it up sooner: four letters of three bytes
// each fill it.
constexpr std::size_t maxTypedNameBytes = 12;

}  // namespace

void OpenName::openList() {
    addTitle(Text::Rename);
    addButton(
        Text::Ok, {212.5, 40}, [this] { menuNap1Callback(); }, smallButton);
    addCloseButton();
    log::debug("dat ten 1");

    nameBox = &addTextBox(getText(Text::NameHint), {212.5, 140});
    nameBox->setText(character().name);
    hint = &addLabel(panel, getText(Text::NameHint), {212.5, 195}, {.color = colors::red});

    if (!isFree()) {
        addLabel(panel, getText(Text::Cost), {175, 100});
        addLabel(panel, std::to_string(renamePrice), {242, 100});
        addPicture(panel, frames::ofCurrency(Currency::Money), {280, 95}, {.scale = 0.5F});
    }
    open();
    log::debug("dat ten 2");
}

void OpenName::menuNap1Callback() {
    if (!checkName(nameBox->text())) return;

    setEnable(false);
    // `canPay` picks both the text and the final flag: with 199 money a paid rename gets the
    // refusal, with 200 the question.
    const bool canPay = isFree() || character().canAfford(Currency::Money, renamePrice);
    delegate->viewDialog(Question::Rename, 0, getText(canPay ? Text::ConfirmRename : Text::NotEnough), canPay);
}

bool OpenName::checkName(const std::string& text) {
    if (text.size() < minNameBytes || text.size() > maxTypedNameBytes) return refuse(Text::NameLength);
    if (std::ranges::find(player->names, text) != player->names.end()) return refuse(Text::NameTaken);
    return true;
}

bool OpenName::refuse(Text reason) {
    nameBox->setText("");
    hint->setText(getText(reason));
    return false;
}

bool OpenName::isFree() const {
    return character().name == getText(Text::DefaultName);
}

void OpenName::sendChangeName() {
    // The price is settled before the name changes, since `isFree` compares the current name with
    // the default one.
    if (!isFree()) {
        character().pay(Currency::Money, renamePrice);
        delegate->refresh(TopBarPart::Balances);
    }
    character().name = nameBox->text();
    report(1);
}

}  // namespace velkandrum
