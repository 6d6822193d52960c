#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Something that happens to a node over time. It is a value: each run works on its own copy.
struct Action {
    struct Target {
        Node& node;
        /// Turns true when a call-back stops the running action.
        const bool& isStopped;
    };

    /// Nothing while the action goes on; once it has ended, the seconds that it did not need.
    using TimeLeft = std::optional<float>;

    std::function<TimeLeft(const Target&, float seconds)> advance;
};

/// Every change is linear and starts from what the node is like when its turn comes.
namespace action {

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// `opacity` runs from 0 to 255.
Action fadeTo(float seconds, int opacity);
Action rotateBy(float seconds, float degrees);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

/// Shows each frame for `secondsPerFrame` on a `Sprite`. The last one stays.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame);

/// One after the other; time that a step leaves over goes to the next.
Action sequence(std::vector<Action> steps);
/// Side by side, until the longest has ended.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
/// A body that takes no time runs once a frame.
Action repeatForever(Action body);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace action
}  // namespace engine
