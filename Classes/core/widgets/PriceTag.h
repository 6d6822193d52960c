#pragma once

#include <string_view>

#include "core/EngineNames.h"
#include "core/state/Currency.h"

namespace velkandrum {

class CharObject;

/// Sets two centre-anchored nodes side by side, centred together on `centerX`.
void centerPair(Node& left, Node& right, float centerX, float gap = 6);

/// A number followed by a small picture, centred as a pair on the node's position. It is hidden until it is given
/// something to show.
class PriceTag : public Node {
public:
    explicit PriceTag(Vec2 position);

    void show(int amount, std::string_view picture, Color color = {});

    /// A price: green when the buyer can pay it, red when not.
    void show(int price, Currency currency, const CharObject& buyer);

    void hide() { setVisible(false); }

private:
    Sprite& icon;
    Label& label;
};

PriceTag& addPriceTag(Node& parent, Vec2 position);

}  // namespace velkandrum
