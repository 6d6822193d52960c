/*
 * Applies a finished level to the player's records in place and saves nothing itself. `OpenOver`
 * first calls the rule of the play mode, then `applyEarnings`, and asks for the achievements last,
 * because they test the level after the experience is paid. A second call would pay or roll again.
 */
#include "adventure/PlayResult.h"

#include "core/state/Experience.h"
#include "core/state/PlayerClass.h"
#include "engine/system/Random.h"

namespace velkandrum {
namespace {

/// The chance of each reward, by how far the stage lies below the highest open one. Further down it is 0.
constexpr std::array chancesAfterWin{0.0F, 0.6F, 0.4F, 0.2F, 0.1F};
constexpr std::array chancesAfterLoss{0.5F, 0.3F, 0.15F, 0.08F, 0.0F};
constexpr float singleItemChance = 0.5F;

namespace achievement {
constexpr int wonStage1 = 1;
constexpr int reachedLevel5 = 3;
constexpr int wonStage10 = 5;
constexpr int playedStage15 = 7;
constexpr int playedStage30 = 9;
}  // namespace achievement

float rewardChance(bool isWon, int stagesBehind) {
    const auto& chances = isWon ? chancesAfterWin : chancesAfterLoss;
    // Distances outside the table give 0, negative ones included, so a stage five or more behind
    // brings nothing. A loss on the newest stage has distance 0 and chance 0.5.
    return stagesBehind >= 0 && stagesBehind < std::ssize(chances) ? chances[stagesBehind] : 0;
}

/// Only a win on the newest stage can bring more than one, and then the stars set the limit.
int drawAmount(const PlayerClass& player, int stagesBehind, engine::Random& random) {
    if (!hasWon(player) || stagesBehind > 1) return 1;
    if (random.uniform() < singleItemChance) return 1;
    // With 3 stars, a draw of 0.5 gives 0.5 * 3 + 1 = 2.5, cut to 2. The added 1 keeps the amount
    // from being 0.
    return static_cast<int>(random.uniform() * static_cast<float>(player.playstar) + 1);
}

StageReward rollReward(PlayerClass& player, int itemId, engine::Random& random) {
    const int stagesBehind = player.character->vuotaiid - player.selectid;
    const bool isGranted = random.uniform() < rewardChance(hasWon(player), stagesBehind);
    ItemObjectOpen* item = player.getItemOpenById(itemId);
    // Leaving here keeps the stock unchanged and returns a reward with a null item.
    if (!isGranted || !item) return {};

    const int amount = drawAmount(player, stagesBehind, random);
    addStock(item->count, amount);
    return {item, amount};
}

}  // namespace

bool hasWon(const PlayerClass& player) {
    return player.isflipbuild;
}

StageRewards applyStageResult(PlayerClass& player, engine::Random& random) {
    const int stage = player.selectid;
    // This comes before the rolls, so a first win on stage 12 counts as one behind the new
    // highest, 13, and has the chance 0.6.
    if (hasWon(player) && player.character->vuotaiid == stage) ++player.character->vuotaiid;

    WorldObject* world = stage > 0 ? getVuotaiById(player, worldOf(stage)) : nullptr;
    // A stage opened above stays open even when its world has no record; only the stars and
    // rewards are left out.
    if (!world) return {};
    world->star[stage - firstStageOf(world->id)] = player.playstar;

    StageRewards rewards;
    for (std::size_t slot = 0; slot < rewards.size(); ++slot)
        rewards[slot] = rollReward(player, world->it[slot], random);
    return rewards;
}

void applyDuelResult(PlayerClass& player) {
    CharObject& character = *player.character;
    // A deadline of 0 is long past, so `AttackView` draws a new rival the next time it looks.
    character.timeattack = 0;
    addCapped(character.thecup, hasWon(player) ? character.attackwincup : -character.attacklosecup, maxBalance);
}

void applyBossResult(PlayerClass& player) {
    player.character->isbossgift = hasWon(player);
    // After a loss the number stays, and the same boss comes again.
    if (hasWon(player)) ++player.character->votanid;
}

bool applyEarnings(PlayerClass& player) {
    for (const auto& good : player.heroes) {
        if (good->addexp != 0) gainExperience(good->lv, good->exp, good->addexp);
    }
    CharObject& character = *player.character;
    character.earn(Currency::Gold, player.playgold);
    // Only the character's own rise is returned; levels gained in the loop above go unreported.
    return gainExperience(character.lv, character.exp, player.playexp);
}

std::vector<int> achievementsOfResult(const PlayerClass& player) {
    const int stage = player.selectid;
    std::vector<int> ids;
    // Several ids can apply at once: winning stage 10 at level 5 gives 5 and then 3.
    if (hasWon(player) && stage == 1) ids.push_back(achievement::wonStage1);
    if (hasWon(player) && stage == 10) ids.push_back(achievement::wonStage10);

    if (player.character->lv == 5) {
        ids.push_back(achievement::reachedLevel5);
    } else if (stage == 15) {
        ids.push_back(achievement::playedStage15);
    } else if (stage == 30) {
        ids.push_back(achievement::playedStage30);
    }
    return ids;
}

}  // namespace velkandrum
