#pragma once

#include <string>

#include "engine/system/Clock.h"

namespace velkandrum {

engine::UnixTime currentTime();

/// 0 once `end` has passed.
constexpr engine::UnixTime secondsLeft(engine::UnixTime end, engine::UnixTime now) {
    return end > now ? end - now : 0;
}

/// Minutes and seconds, such as "07:05" or "120:00".
std::string countdownText(engine::UnixTime seconds);

/// Hours, minutes and seconds, such as "02:00:00".
std::string longCountdownText(engine::UnixTime seconds);

}  // namespace velkandrum
