/*
 * Handles the paid redraw in two steps: `askForRefresh` has the town put the question and leaves
 * the balance alone, and `payForRefresh` takes the price.
 */
#include "core/dialogs/Refresh.h"

#include <fmt/printf.h>

#include "core/ActionDelegate.h"
#include "core/Time.h"
#include "core/state/CharObject.h"

namespace velkandrum {

void askForRefresh(ActionDelegate& town, Question question, const CharObject& buyer) {
    // The price itself is enough: 20 money gets the offer, 19 the notice.
    if (!buyer.canAfford(Currency::Money, refreshPrice)) {
        return town.viewDialog(question, 0, town.getText(Text::NotEnough), false);
    }
    const std::string offer = fmt::sprintf("%s %d %s", town.getText(Text::ConfirmRefresh), refreshPrice,
                                           town.getText(Text::ConfirmRefreshUnit));
    town.viewDialog(question, 0, offer, true);
}

void payForRefresh(ActionDelegate& town, CharObject& buyer) {
    buyer.pay(Currency::Money, refreshPrice);
    town.refresh(TopBarPart::Balances);
}

std::string refreshCountdown(const ActionDelegate& town, engine::UnixTime seconds) {
    // Zero and negative remainders both give the empty string, so a countdown that has run out
    // shows nothing.
    return seconds > 0 ? fmt::sprintf("%s: %s", town.getText(Text::RefreshIn), countdownText(seconds)) : "";
}

}  // namespace velkandrum
