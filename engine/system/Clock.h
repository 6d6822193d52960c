#pragma once

#include <cstdint>

namespace engine {

/// Whole seconds since 1970.
using UnixTime = std::uint32_t;

/// The wall clock. It runs on while the game does not, and the user may set it back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UnixTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    UnixTime now() const override;
};

}  // namespace engine
