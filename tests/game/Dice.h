#pragma once

#include <iterator>
#include <random>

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

}  // namespace velkandrum
