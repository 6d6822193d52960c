/*
 * Shows an amount and its picture as one centred pair. Each `show` lays the pair out again,
 * because the widths change with the text and the frame.
 */
#include "core/widgets/PriceTag.h"

#include "core/state/CharObject.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void centerPair(Node& left, Node& right, float centerX, float gap) {
    // Widths of 40 and 20 with a gap of 6 give a half of 33: around 0, the left node is centred at
    // -13 and the right one at 23. The half is cut to a whole number, so a total of 67 also gives
    // 33 and the gap loses 1.
    const int half = static_cast<int>(shownWidth(left) + shownWidth(right) + gap) / 2;
    left.setX(centerX - static_cast<float>(half) + shownWidth(left) / 2);
    right.setX(centerX + static_cast<float>(half) - shownWidth(right) / 2);
}

PriceTag::PriceTag(Vec2 position) : icon(addChild(create<Sprite>())), label(addNumber(*this, "", {})) {
    icon.setScale(0.5F);
    setPosition(position);
    hide();
}

void PriceTag::show(int amount, std::string_view picture, Color color) {
    icon.setFrame(picture);
    label.setText(std::to_string(amount));
    label.setColor(color);
    // Has to follow the new frame and text, whose widths it measures.
    centerPair(label, icon, 0);
    setVisible(true);
}

void PriceTag::show(int price, Currency currency, const CharObject& buyer) {
    show(price, frames::ofCurrency(currency), colors::ofRequirement(buyer.canAfford(currency, price)));
}

PriceTag& addPriceTag(Node& parent, Vec2 position) {
    return parent.addChild(create<PriceTag>(position), 100);
}

}  // namespace velkandrum
