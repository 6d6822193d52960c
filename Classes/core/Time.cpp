/*
 * Reads the engine's clock and formats spans of seconds as text.
 */
#include "core/Time.h"

#include <fmt/printf.h>

#include "engine/app/Engine.h"

namespace velkandrum {

engine::UnixTime currentTime() {
    return engine::services().clock.now();
}

// Minutes are not wrapped at the hour: 7325 gives "122:05" here and "02:02:05" below.
std::string countdownText(engine::UnixTime seconds) {
    return fmt::sprintf("%0.2d:%0.2d", seconds / 60, seconds % 60);
}

std::string longCountdownText(engine::UnixTime seconds) {
    return fmt::sprintf("%0.2d:%0.2d:%0.2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace velkandrum
