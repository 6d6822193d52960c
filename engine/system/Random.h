#pragma once

#include <cstddef>

namespace engine {

/// The source of the game rules' draws. Nothing else takes numbers from it.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform number from 0 to 1. Rounding to single precision lets 1 itself occur.
    float uniform() { return static_cast<float>(next()) / 2147483648.0F; }

    /// An index below `count`, from one draw; a draw of exactly 1 gives 0.
    std::size_t index(std::size_t count) {
        const auto drawn = static_cast<std::size_t>(uniform() * static_cast<float>(count));
        return drawn < count ? drawn : 0;
    }

private:
    /// A whole number from 0 to 2^31 - 1.
    virtual long next() = 0;
};

/// The C library's `lrand48`, never seeded.
class SystemRandom final : public Random {
    long next() override;
};

}  // namespace engine
