/*
 * Keeps the clock and the price of the three rewards in the character's own fields. A reward is
 * due once now reaches its stored time, and takeReward moves that time ahead and clears the
 * first-time flag. Showing the button, adding the money and saving are left to the caller.
 */
#include "town/Rewards.h"

#include <fmt/printf.h>

#include "engine/system/Random.h"

namespace velkandrum {
namespace {

constexpr int firstSocialReward = 50;
constexpr int usualReward = 10;

// Both waits are in seconds: an hour, and a quarter of an hour.
constexpr engine::UnixTime videoWait = 3600;
constexpr engine::UnixTime socialWait = 900;

engine::UnixTime drawShareTime(engine::UnixTime now, engine::Random& random) {
    // A float holds 24 significant bits, so for times between 2^30 and 2^31 the result falls on a
    // multiple of 128 seconds.
    const float time = static_cast<float>(now + socialWait) + random.uniform() * socialWait;
    return static_cast<engine::UnixTime>(static_cast<std::int64_t>(time));
}

template <class Character>
auto& offeredFrom(Character& character, Reward reward) {
    if (reward == Reward::Video) return character.timevideo;
    return reward == Reward::Share ? character.timeshare : character.timeinvite;
}

}  // namespace

bool isOffered(const CharObject& character, Reward reward, engine::UnixTime now) {
    return now >= offeredFrom(character, reward);
}

int rewardAmount(const CharObject& character, Reward reward) {
    const bool isFirst = (reward == Reward::Share && character.issharefirst) ||
                         (reward == Reward::Invitation && character.isinvitefirst);
    return isFirst ? firstSocialReward : usualReward;
}

std::string rewardText(int amount) {
    return fmt::sprintf("+%d", amount);
}

int takeReward(CharObject& character, Reward reward, engine::UnixTime now, engine::Random& random) {
    // The amount is read before the switch clears the first-time flag. Otherwise a first share
    // would pay 10 instead of 50.
    const int amount = rewardAmount(character, reward);
    switch (reward) {
        case Reward::Video: character.timevideo = now + videoWait; break;
        case Reward::Share:
            character.timeshare = drawShareTime(now, random);
            character.issharefirst = false;
            break;
        case Reward::Invitation:
            character.timeinvite = now + socialWait;
            character.isinvitefirst = false;
            break;
    }
    return amount;
}

}  // namespace velkandrum
