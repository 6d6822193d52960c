/*
 * Checks how much each reward pays and how long it then stays away, with a fixed time and a
 * scripted random draw in place of chance.
 */
#include <gmock/gmock.h>

#include "tests/support/Fakes.h"
#include "town/Rewards.h"

namespace velkandrum {
namespace {

TEST(RewardRules, PayMoreForTheFirstShareOrInvitationAndThenWait) {
    struct Case {
        Reward reward;
        bool isFirst;
        float draw;
        int paid;
        engine::UnixTime wait;
    };
    // A multiple of 128, so the waits can be rounded on their own: a draw of 0.5 gives 1350
    // seconds, which becomes 1408.
    constexpr engine::UnixTime now = 1'700'000'000;
    // A share waits one to two quarters of an hour, which single precision rounds to 128 seconds.
    for (const Case& each :
         {Case{Reward::Video, true, 0.5F, 10, 3600}, Case{Reward::Share, true, 0.5F, 50, 1408},
          Case{Reward::Share, false, 0, 10, 896}, Case{Reward::Share, false, 1, 10, 1792},
          Case{Reward::Invitation, true, 0.5F, 50, 900}, Case{Reward::Invitation, false, 0.5F, 10, 900}}) {
        const auto reward = static_cast<int>(each.reward);
        CharObject character;
        character.issharefirst = character.isinvitefirst = each.isFirst;
        fakes::ScriptedRandom random;
        random.script({each.draw});

        EXPECT_EQ(rewardAmount(character, each.reward), each.paid) << reward;
        EXPECT_EQ(takeReward(character, each.reward, now, random), each.paid) << reward;
        EXPECT_EQ(rewardAmount(character, each.reward), 10) << reward;
        // Only a share uses up the draw; the others wait a fixed time.
        EXPECT_EQ(random.remaining(), each.reward == Reward::Share ? 0 : 1) << reward;

        // The wait ends exactly at its last second: one second earlier the reward is still
        // withheld.
        EXPECT_FALSE(isOffered(character, each.reward, now + each.wait - 1)) << reward;
        EXPECT_TRUE(isOffered(character, each.reward, now + each.wait)) << reward;
        for (const Reward other : {Reward::Video, Reward::Share, Reward::Invitation}) {
            // Taking one reward must not start the wait of another, so the others are offered even
            // at time 0.
            EXPECT_TRUE(other == each.reward || isOffered(character, other, 0)) << reward;
        }
    }
}

}  // namespace
}  // namespace velkandrum
