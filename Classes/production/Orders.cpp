/*
 * Draws random orders and decides when a row needs a new one or can be delivered. The level sets
 * the top star and how many goods are considered; the star then sets how many picks are made and
 * raises amounts and rewards. An order is written straight into its row, where type 0 marks an
 * empty one.
 */
#include "production/Orders.h"

#include <algorithm>

#include "core/state/PlayerClass.h"
#include "engine/system/Random.h"
#include "production/Needs.h"

namespace velkandrum {
namespace {

constexpr int noOrder = 0;
constexpr int kindCount = 3;
constexpr int picksPerStar = 5;

struct Difficulty {
    int topStar;
    /// The chance that the walk through the goods stops after a candidate.
    float stopChance;
};

constexpr Difficulty difficultyAt(int level) {
    if (level <= 4) return {1, 0.5F};
    if (level <= 9) return {3, 0.3F};
    return {5, 0.15F};
}

struct Pick {
    const HeroObjectOpen* good;
    int amount = 0;
};

/// From 1 to `top`, with one draw.
int drawUpTo(int top, engine::Random& random) {
    // A draw of 0 stands for `top`: with a top of 3, the draws 0, 1 and 2 give 3, 1 and 2.
    const auto drawn = static_cast<int>(random.index(top));
    return drawn == 0 ? top : drawn;
}

/// The first few goods of the table that the level allows.
std::vector<const HeroObjectOpen*> drawCandidates(const engine::Dictionary<HeroObjectOpen>& goods, int level,
                                                  engine::Random& random) {
    std::vector<const HeroObjectOpen*> candidates;
    for (const auto& good : goods) {
        if (good->lvr > level) continue;
        candidates.push_back(good.get());
        // Goods early in the table are favoured. At level 7 the walk goes on past a candidate with
        // a chance of 0.7, so a third one is reached in about 49% of the draws, if the table has
        // that many. At level 1 the first allowed good is the only candidate.
        if (level <= 1 || random.uniform() < difficultyAt(level).stopChance) break;
    }
    return candidates;
}

/// Farm goods are asked for in about twice the number of factory products.
void raiseAmount(Pick& pick, float star, float level, engine::Random& random) {
    // Each share is drawn in its own statement, which fixes the order of the two draws.
    const float starShare = random.uniform() * star;
    const float levelShare = random.uniform() * level;
    // An amount grows by at least 1 each time. With star 2, level 8 and both draws at 0.5, the
    // shares are 1 and 4, so a new farm good gets 1 + 2 + 2 = 5 and a factory product 1 + 1 + 1 =
    // 3.
    const auto least = static_cast<float>(pick.amount + 1);
    const bool isFarmGood = pick.good->type < HeroObjectOpen::firstFactoryType;
    pick.amount =
        static_cast<int>(isFarmGood ? (least + 2 * starShare) + levelShare / 2 : (least + starShare) + levelShare / 4);
}

/// Each good stands once, where it was first picked.
std::vector<Pick> drawPicks(const std::vector<const HeroObjectOpen*>& candidates, int star, int level,
                            engine::Random& random) {
    std::vector<Pick> picks;
    for (int round = 0; round < picksPerStar * star; ++round) {
        // There must be at least one candidate; `generateOrder` returns before this when there is
        // none.
        const HeroObjectOpen* good = candidates[random.index(candidates.size())];
        const auto known = std::ranges::find(picks, good, &Pick::good);
        // The reference may point into `picks`, so it is used only until the next round, when the
        // vector can grow.
        Pick& pick = known != picks.end() ? *known : picks.emplace_back(Pick{good});
        raiseAmount(pick, static_cast<float>(star), static_cast<float>(level), random);
    }
    return picks;
}

int drawReward(float star, engine::Random& random) {
    // With star 2 and both draws at 0.5 this gives 25 + 40, and the bonus adds 50, for a reward of
    // 115.
    const float base = 50 * random.uniform() + 20 * star;
    const float bonus = (random.uniform() * star) * 50;
    return static_cast<int>(base + bonus);
}

}  // namespace

bool generateOrder(QuestObjectOpen& order, const engine::Dictionary<HeroObjectOpen>& goods, int level,
                   engine::Random& random) {
    const int topStar = difficultyAt(level).topStar;
    order.type = drawUpTo(kindCount, random);
    order.star = topStar == 1 ? 1 : drawUpTo(topStar, random);
    // Both arrays are cleared first, so slots that the new picks don't reach read as empty and
    // keep nothing of the old order.
    order.ho = order.hoc = {};

    const auto candidates = drawCandidates(goods, level, random);
    if (candidates.empty()) {
        order.type = noOrder;
        order.star = order.exp = order.gold = 0;
        return false;
    }

    const std::vector<Pick> picks = drawPicks(candidates, order.star, level, random);
    // Picks beyond the slots of the row are dropped.
    for (std::size_t slot = 0; slot < std::min(picks.size(), order.ho.size()); ++slot) {
        order.ho[slot] = picks[slot].good->id;
        order.hoc[slot] = picks[slot].amount;
    }
    order.exp = drawReward(static_cast<float>(order.star), random);
    order.gold = drawReward(static_cast<float>(order.star), random);
    return true;
}

bool needsNewOrder(const QuestObjectOpen& order, const PlayerClass& player) {
    return order.type == noOrder || Needs(order).nameUnknownGood(player);
}

bool isDeliverable(const QuestObjectOpen& order, const PlayerClass& player) {
    // The type must be tested too: the slots of an empty row all count as covered, so without it
    // an empty row would pass as deliverable.
    return order.type != noOrder && Needs(order).areCovered(player);
}

std::optional<int> achievementOfLevel(int level) {
    struct Milestone {
        int level;
        int achievement;
    };
    static constexpr std::array<Milestone, 7> milestones{
        {{2, 1}, {5, 3}, {10, 6}, {15, 8}, {20, 10}, {25, 11}, {30, 12}}};

    // The match is exact: level 5 gives achievement 3, level 6 gives none.
    const auto found = std::ranges::find(milestones, level, &Milestone::level);
    return found == milestones.end() ? std::nullopt : std::optional(found->achievement);
}

}  // namespace velkandrum
