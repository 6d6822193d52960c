#pragma once

#include <string>

#include "core/Time.h"
#include "core/state/CharObject.h"
#include "engine/Forward.h"

/// What the town's video, share and invitation buttons pay, and when each is offered again.
namespace velkandrum {

enum class Reward { Video, Share, Invitation };

/// The button is offered from the second that the character keeps for it.
bool isOffered(const CharObject& character, Reward reward, engine::UnixTime now);

/// The `money` that the reward pays next. A share and an invitation pay more the first time.
int rewardAmount(const CharObject& character, Reward reward);

/// The amount as its button shows it.
std::string rewardText(int amount);

/// Records the reward as taken at `now`, so that its button waits, and gives the `money` that it pays. Only a share
/// draws from `random`: it waits one to two quarters of an hour, rounded to single precision.
int takeReward(CharObject& character, Reward reward, engine::UnixTime now, engine::Random& random);

}  // namespace velkandrum
