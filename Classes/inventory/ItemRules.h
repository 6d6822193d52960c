#pragma once

#include <vector>

#include "engine/Forward.h"

/// What an item gives when it is opened, and how the shop comes by its items.
namespace velkandrum {

class HeroObjectOpen;
class ItemObjectOpen;
class PlayerClass;

/// The goods that the item can give at the player's level, in the catalogue's order.
std::vector<HeroObjectOpen*> goodsInside(const ItemObjectOpen& item, const PlayerClass& player);

struct Haul {
    HeroObjectOpen* good;
    int amount;
};

/// Draws `draws` times from `candidates`, `each` goods a time. A good stands once, where it was first drawn.
std::vector<Haul> drawGoods(const std::vector<HeroObjectOpen*>& candidates, int draws, int each,
                            engine::Random& random);

/// Replaces the shop's stock with that many units, drawn from all the items. An item is priced at its first draw.
void drawShopStock(PlayerClass& player, int units, engine::Random& random);

}  // namespace velkandrum
