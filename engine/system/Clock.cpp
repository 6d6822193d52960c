/*
 * Takes the time from the system's clock, as a `UnixTime`.
 */
#include "engine/system/Clock.h"

#include <ctime>

namespace engine {

UnixTime SystemClock::now() const {
    return static_cast<UnixTime>(std::time(nullptr));
}

}  // namespace engine
