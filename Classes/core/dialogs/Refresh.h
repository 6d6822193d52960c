#pragma once

#include <string>

#include "core/Code.h"
#include "engine/system/Clock.h"

/// The shop's stock and the duel's rival are drawn anew after a countdown, or at once for a price.
namespace velkandrum {

class ActionDelegate;
class CharObject;

/// In `money`.
inline constexpr int refreshPrice = 20;

/// Has the town ask whether to pay, or tell a buyer who cannot pay so. The answer comes back under `question`.
void askForRefresh(ActionDelegate& town, Question question, const CharObject& buyer);

/// Takes the price and has the top bar show it. The caller saves.
void payForRefresh(ActionDelegate& town, CharObject& buyer);

/// Such as "Refresh in: 02:59"; empty when no time is left.
std::string refreshCountdown(const ActionDelegate& town, engine::UnixTime seconds);

}  // namespace velkandrum
