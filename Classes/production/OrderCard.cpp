/*
 * Builds one card of the orders board and redraws it from the order it refers to. The card keeps a
 * reference to the row, not a copy, so after the row is overwritten `showOrder` must be called
 * again.
 */
#include "production/OrderCard.h"

#include "core/FrameNames.h"
#include "core/state/QuestObjectOpen.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/PriceTag.h"

namespace velkandrum {
namespace {

Text nameOfKind(int type) {
    if (type == 1) return Text::OrderKind1;
    if (type == 2) return Text::OrderKind2;
    return Text::OrderKind3;
}

}  // namespace

OrderCard::OrderCard(QuestObjectOpen& order, Vec2 position, Handler onPress)
    : order(order), goldLine(addPriceTag(*this, {50, 60})), experienceLine(addPriceTag(*this, {50, 40})) {
    ControlObject::setPro(noTag, "mvshop2_dis.png", "mvshop2.png", std::move(onPress), position);
    // The board disables the card that is selected, so the lit picture for the disabled state is
    // what shows the selection.
    setDisabledFrame("mvshop2.png");
    setContentSize({100, 96});
    label = &addLabel(*this, "", {50, 85}, {.scale = 0.6F});
    icon = &addPicture(*this, frames::orderTick, {50, 20}, {.z = 5});
}

void OrderCard::showOrder(const ActionDelegate& town) {
    label->setText(town.getText(nameOfKind(order.type)));
    goldLine.show(order.gold, frames::ofCurrency(Currency::Gold));
    experienceLine.show(order.exp, "mvexpicon.png");
}

void OrderCard::setDeliverable(bool isDeliverable) {
    // The board later reads this flag to find the first card it can select.
    marked = isDeliverable;
    icon->setVisible(isDeliverable);
}

}  // namespace velkandrum
