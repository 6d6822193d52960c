/*
 * Builds actions as closures that are advanced by the seconds of a frame and report the time they
 * left over. Containers pass that time on, so a chain does not drift with the frame rate. A
 * closure holds its own progress, so a copy of an action that has not run starts from the
 * beginning. Containers look at the stop flag after each advance and start nothing more once it is
 * set.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/graphics/FrameCache.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"

namespace engine::action {
namespace {

using Target = Action::Target;
using TimeLeft = Action::TimeLeft;

/// Frame times do not add up exactly: sixty sixtieths must still end a one-second action.
constexpr double tolerance = 1e-4;

/// Calls `show(node, progress)` on each frame, with progress rising to exactly 1.
template <class Show>
Action timed(float duration, Show show) {
    // A 1-second action on frames of 0.4 seconds shows 0.4, 0.8 and 1, and returns 0.2. A duration
    // of 0 ends on the first call, before anything is divided by it.
    return {[duration, show, elapsed = 0.0](const Target& target, float seconds) mutable -> TimeLeft {
        elapsed += seconds;
        const bool hasEnded = elapsed >= duration - tolerance;
        show(target.node, hasEnded ? 1.0F : static_cast<float>(elapsed / duration));
        if (!hasEnded) return std::nullopt;
        // Ending within the tolerance can make the difference slightly negative.
        return static_cast<float>(std::max(elapsed - duration, 0.0));
    }};
}

template <class Value, class Get, class Set>
Action changeTo(float duration, Value goal, Get get, Set set) {
    return timed(duration, [=, start = std::optional<Value>()](Node& node, float progress) mutable {
        // Read on the first frame, not when the action is made: earlier steps of a sequence may
        // still change the node.
        if (!start) start = std::invoke(get, node);
        std::invoke(set, node, progress == 1 ? goal : *start + (goal - *start) * progress);
    });
}

template <class Value, class Get, class Set>
Action changeBy(float duration, Value change, Get get, Set set) {
    return timed(duration, [=, done = Value{}](Node& node, float progress) mutable {
        // Adds only what is new since the last frame, so other changes to the node survive. A
        // change of 10 at progress 0.4 and then 1 adds 4 and then 6.
        const Value due = change * progress;
        std::invoke(set, node, std::invoke(get, node) + (due - done));
        done = due;
    });
}

/// For ever when `times` is empty.
Action loop(Action body, std::optional<int> times) {
    return {[body = std::move(body), times, round = Action(), roundSeconds = 0.0F](const Target& target,
                                                                                   float seconds) mutable -> TimeLeft {
        // With a 0.5-second body, 3 times and a frame of 1.2 seconds, two rounds end and leave 0.7
        // and 0.2; the third takes the 0.2 and goes on. A count of 0 or less returns the time
        // untouched.
        while (!times || *times > 0) {
            if (!round.advance) {
                // A copy, since advancing uses up the timers and steps inside.
                round = body;
                roundSeconds = 0;
            }
            roundSeconds += seconds;
            const TimeLeft left = round.advance(target, seconds);
            if (!left || target.isStopped) return std::nullopt;

            round = {};
            if (times) --*times;
            // The round used no time, so going on would loop here without end; the next round
            // waits for the next frame.
            if (!times && *left >= roundSeconds) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }};
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return changeTo(seconds, position, &Node::position, &Node::setPosition);
}

Action moveBy(float seconds, Vec2 offset) {
    return changeBy(seconds, offset, &Node::position, &Node::setPosition);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    const auto get = [](const Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return changeTo(seconds, Vec2{scaleX, scaleY}, get,
                    [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action fadeTo(float seconds, int opacity) {
    // Each value comes from the start, not from the last rounded opacity, so rounding does not add
    // up. Fading 255 to 0 gives 127.5 half way, set as 128.
    const auto set = [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); };
    return changeTo(seconds, static_cast<float>(opacity), &Node::opacity, set);
}

Action rotateBy(float seconds, float degrees) {
    return changeBy(seconds, degrees, &Node::rotation, &Node::setRotation);
}

Action delay(float seconds) {
    return timed(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    // Shared, so that a call-back that counts keeps counting from one round of a repeat to the next.
    return {[shared = std::make_shared<std::function<void()>>(std::move(callback))](const Target&, float seconds) {
        if (*shared) (*shared)();
        return seconds;
    }};
}

Action removeSelf() {
    return {[](const Target& target, float seconds) {
        target.node.removeFromParent();
        return seconds;
    }};
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    const auto frames = std::make_shared<std::vector<FramePtr>>();
    for (const std::string& name : frameNames) frames->push_back(resources().frames.get(name));

    const auto count = static_cast<float>(frames->size());
    return timed(secondsPerFrame * count, [frames, count](Node& node, float progress) {
        auto* const sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames->empty()) return;
        // With 4 frames, progress 0.5 picks index 2. Progress 1 would give 4, so it is held at 3.
        sprite->setFrame((*frames)[std::min(static_cast<std::size_t>(progress * count), frames->size() - 1)]);
    });
}

Action sequence(std::vector<Action> steps) {
    return {[steps = std::move(steps), next = std::size_t{0}](const Target& target, float seconds) mutable -> TimeLeft {
        // `next` is kept between frames, so finished steps do not run again.
        for (; next < steps.size(); ++next) {
            const TimeLeft left = steps[next].advance(target, seconds);
            if (!left || target.isStopped) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }};
}

Action spawn(std::vector<Action> parts) {
    return {[parts = std::move(parts)](const Target& target, float seconds) mutable -> TimeLeft {
        float leastLeft = seconds;
        for (auto part = parts.begin(); part != parts.end() && !target.isStopped;) {
            const TimeLeft left = part->advance(target, seconds);
            // Parts of 0.1 and 0.3 seconds in a frame of 0.5 leave 0.4 and 0.2, so 0.2 is passed
            // on. A part that ended in an earlier frame is gone and no longer counts.
            leastLeft = std::min(leastLeft, left.value_or(0));
            part = left ? parts.erase(part) : part + 1;
        }
        return parts.empty() ? TimeLeft(leastLeft) : std::nullopt;
    }};
}

Action repeat(Action body, int times) {
    return loop(std::move(body), times);
}

Action repeatForever(Action body) {
    return loop(std::move(body), std::nullopt);
}

}  // namespace engine::action
