/*
 * Holds the random rules for opening items and stocking the shop, apart from any dialog. Opening
 * takes two steps: goodsInside gives the candidates, and drawGoods picks from them and merges
 * repeats. The functions take the random source as a parameter where they draw.
 */
#include "inventory/ItemRules.h"

#include <algorithm>
#include <utility>

#include "core/state/PlayerClass.h"
#include "engine/system/Random.h"

namespace velkandrum {
namespace {

enum ItemType { FarmGoods = 1, FactoryGoods = 2 };

void drawPrice(ItemObjectOpen& item, engine::Random& random) {
    item.ism = random.uniform() < 0.6F;
    // The bound is both the minimum and the spread: a draw of 0.5 gives 30 when ism is set and
    // 3000 when it is not.
    const float lowest = item.ism ? 20 : 2000;
    item.pricem = static_cast<int>(random.uniform() * lowest + lowest);
}

}  // namespace

std::vector<HeroObjectOpen*> goodsInside(const ItemObjectOpen& item, const PlayerClass& player) {
    std::vector<HeroObjectOpen*> goods;
    for (const auto& good : player.heroes) {
        const bool isOfGroup =
            (item.type == FarmGoods && good->isFarmGood()) || (item.type == FactoryGoods && good->isFactoryGood());
        if (isOfGroup && good->lvr <= player.character->lv) goods.push_back(good.get());
    }
    return goods;
}

std::vector<Haul> drawGoods(const std::vector<HeroObjectOpen*>& candidates, int draws, int each,
                            engine::Random& random) {
    std::vector<Haul> hauls;
    for (int draw = 0; draw < draws; ++draw) {
        // Candidates stay in the list, so a good can be drawn again. The list must not be empty
        // when draws is above 0.
        HeroObjectOpen* good = candidates[random.index(candidates.size())];
        const auto haul = std::ranges::find(hauls, good, &Haul::good);
        if (haul == hauls.end()) {
            hauls.push_back({good, each});
        } else {
            // With each at 3, a good drawn twice ends as one haul of 6.
            haul->amount += each;
        }
    }
    return hauls;
}

void drawShopStock(PlayerClass& player, int units, engine::Random& random) {
    // The old stock is wiped first, since the draws below add to countshop and read isshop.
    for (const auto& item : player.items) {
        item->countshop = 0;
        item->isshop = false;
    }
    for (int unit = 0; unit < units && !player.items.empty(); ++unit) {
        ItemObjectOpen& item = player.items.nth(random.index(player.items.size()));
        ++item.countshop;
        // The exchange gives the flag's old value, so only an item's first unit sets its price and
        // later units keep it.
        if (!std::exchange(item.isshop, true)) drawPrice(item, random);
    }
}

}  // namespace velkandrum
