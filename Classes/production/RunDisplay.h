#pragma once

#include "core/widgets/PriceTag.h"

namespace velkandrum {

/// What a card tells of its run: the countdown, and the price of finishing at once. It starts hidden.
class RunDisplay : public Node {
public:
    /// Both places are the parent's.
    RunDisplay(Vec2 countdownPlace, Vec2 pricePlace);

    /// With a `buyer`, the colour of the price says whether it can be paid.
    void show(UnixTime remaining, const CharObject* buyer = nullptr);
    void hide() { setVisible(false); }

private:
    Label& countdown;
    PriceTag& price;
};

RunDisplay& addRunDisplay(Node& card, Vec2 countdownPlace, Vec2 pricePlace);

}  // namespace velkandrum
