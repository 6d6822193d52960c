/*
 * Shows the time left of a run and the price of ending it now, both worked out from the same
 * remaining seconds, so they can't disagree. With 30 seconds left the price is 30 / 15 + 1 = 3.
 */
#include "production/RunDisplay.h"

#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "production/Runs.h"

namespace velkandrum {

RunDisplay::RunDisplay(Vec2 countdownPlace, Vec2 pricePlace)
    : countdown(addNumber(*this, "", countdownPlace, {.scale = 0.4F})), price(addPriceTag(*this, pricePlace)) {
    hide();
}

void RunDisplay::show(UnixTime remaining, const CharObject* buyer) {
    countdown.setText(countdownText(remaining));
    if (buyer) {
        price.show(finishPrice(remaining), Currency::Money, *buyer);
    } else {
        price.show(finishPrice(remaining), frames::ofCurrency(Currency::Money));
    }
    // Made visible last, once both texts are filled in.
    setVisible(true);
}

RunDisplay& addRunDisplay(Node& card, Vec2 countdownPlace, Vec2 pricePlace) {
    return card.addChild(create<RunDisplay>(countdownPlace, pricePlace), 100);
}

}  // namespace velkandrum
