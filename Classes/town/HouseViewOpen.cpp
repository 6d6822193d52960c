/*
 * Shows what an expansion requires and takes the gold once the player agrees. `setItem` compares
 * the requirements with the character a single time and enables the OK button only if all are met.
 * `menuNap1Callback` relies on that and pays without comparing again.
 */
#include "town/HouseViewOpen.h"

#include <algorithm>

#include "core/state/CharObject.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

// One column of the panel: `x` places both the icon and the number below it, and `room` is the
// width that the number may fill.
struct Requirement {
    std::string_view icon;
    float x;
    float room;
    int needed;
    int held;

    // Exactly enough will do: 500 held meets 500 needed.
    bool isMet() const { return held >= needed; }

    void show(Node& panel) const {
        addPicture(panel, icon, {x, 145});
        const Color color = colors::ofRequirement(isMet());
        shrinkToWidth(addNumber(panel, fmt::sprintf("%d/%d", needed, held), {x, 100}, {.color = color}), room);
    }
};

}  // namespace

void HouseViewOpen::setItem(Code reportCode, Kind offered, int gold, int level, int cups) {
    code = reportCode;
    kind = offered;
    price = gold;
    addLeftLabel(panel, getText(kind == Field ? Text::OpenField : Text::ClearLock), {20, 220});

    const std::array requirements{
        Requirement{"mvgold.png", 100, 135, gold, character().gold},
        Requirement{"mvlvicon.png", 207.5F, 70, level, character().lv},
        Requirement{"mvthecup.png", 325, 135, cups, character().thecup},
    };
    for (const Requirement& requirement : requirements) requirement.show(panel);

    MenuItem& okButton = addButton(
        Text::Ok, {145, 40}, [this] { menuNap1Callback(); }, smallButton);
    okButton.setEnabled(std::ranges::all_of(requirements, &Requirement::isMet));
    addDismissButton(Text::Cancel, {280, 40}, smallButton);
    open();
}

void HouseViewOpen::menuNap1Callback() {
    // Switched off before the payment, so that a second press cannot charge twice.
    setEnable(false);
    character().pay(Currency::Gold, price);
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters});
    report(kind);
}

}  // namespace velkandrum
