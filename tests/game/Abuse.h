#pragma once

#include <cstdlib>
#include <random>

#include "tests/support/Game.h"

namespace velkandrum {

/// The test's own chance, apart from the game's draws. The same seed gives the same run.
class Dice {
public:
    explicit Dice(int seed) : generator(seed) {}

    /// From `low` to `high`, both included.
    int roll(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }
    bool oneIn(int sides) { return roll(1, sides) == 1; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), roll(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::mt19937 generator;
};

/// A town in mid-game, in which every dialog can be reached.
Setup busyTown();

/// Each abuse test runs once for each of these seeds.
inline constexpr int abuseSeeds = 8;

class Abuse : public testing::TestWithParam<int> {
protected:
    /// This seed's share of the rounds. VELKANDRUM_LONG_TESTS in the environment asks for the long form.
    static int rounds(int shortForm, int longForm) {
        return (std::getenv("VELKANDRUM_LONG_TESTS") ? longForm : shortForm) / abuseSeeds;
    }

    Game game{{1280, 768}};
    Dice dice{GetParam()};
};

}  // namespace velkandrum
