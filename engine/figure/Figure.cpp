/*
 * Plays a figure's movements and draws its bones as sprites. `play` finds a movement for `start`,
 * which records the present pose to blend from; `update` then moves the playback time on and
 * reports events. Poses are worked out from that time whenever they are needed, by `poseOf`. A
 * handler may call back into the figure, so the playback state is settled before each report.
 */
#include "engine/figure/Figure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/figure/FigureLibrary.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const FigureDescription> describe(std::string_view name) {
    if (auto description = resources().figures.find(name)) return description;
    log::error("No figure named %s is registered", name);
    // A blank figure has no bones or movements, so the other methods need no check for a missing
    // description.
    auto blank = std::make_shared<FigureDescription>();
    blank->name = name;
    return blank;
}

/// The same pose, with its turn counted so that the way to `degrees` is the short one.
BonePose nearestTo(float degrees, BonePose pose) {
    // From 10 degrees to 350 the turn is recounted as 370, so the blend covers 20 degrees and not
    // 340.
    pose.rotation = degrees + std::remainder(pose.rotation - degrees, 360.0F);
    return pose;
}

}  // namespace

Figure::Figure(std::string_view name)
    : description(describe(name)), formerPose(description->bones.size()), placed(description->bones.size()) {
    setContentSize(description->size);
    setAnchor({0.5, 0.5});
}

void Figure::play(std::string_view movementName, Looping looping) {
    const auto movement = std::ranges::find(description->movements, movementName, &Movement::name);
    if (movement == description->movements.end()) {
        return log::error("The figure %s has no movement %s", name(), movementName);
    }
    start(*movement, looping);
}

void Figure::play(int movementIndex, Looping looping) {
    if (movementIndex < 0 || movementIndex >= std::ssize(description->movements)) {
        return log::error("The figure %s has no movement %d", name(), movementIndex);
    }
    start(description->movements[movementIndex], looping);
}

void Figure::stop() {
    // The movement and its time stay, so the figure holds its pose; a blend under way is cut
    // short.
    playback.isRunning = false;
    playback.blendTimeLeft = 0;
    setUpdating(false);
}

std::string_view Figure::movementName() const {
    return playback.movement ? std::string_view(playback.movement->name) : "";
}

void Figure::start(const Movement& movement, Looping looping) {
    for (std::size_t bone = 0; bone < formerPose.size(); ++bone) {
        // Has to come before `playback` is replaced, because `poseOf` reads it. Every movement
        // needs a track for each bone, in the order of the bones.
        formerPose[bone] = nearestTo(movement.tracks[bone].poseAt(0).rotation, poseOf(bone));
    }
    const bool isFirstMovement = playback.movement == nullptr;
    // A handler set after `play` still hears of the start, which is reported by the next `update`.
    // The first movement has nothing to blend from and begins at once.
    playback = {.movement = &movement,
                .loops = looping == Looping::AsDescribed ? movement.loops : looping == Looping::ForEver,
                .isRunning = true,
                .blendTimeLeft = isFirstMovement ? 0 : movement.blendTime};
    setUpdating(true);
}

void Figure::update(float seconds) {
    if (!std::exchange(playback.isAnnounced, true)) report(MovementEvent::Started);
    // The handler may have stopped the figure, removed it from the scene or begun another
    // movement, which is not announced yet. None of these may be advanced by this frame's time.
    const bool isStillTheSameMovement = playback.isAnnounced && playback.isRunning && isInScene();
    if (isStillTheSameMovement) advance(seconds);
}

void Figure::advance(float seconds) {
    const float duration = playback.movement->duration;
    playback.blendTimeLeft = std::max(playback.blendTimeLeft - seconds, 0.0F);
    playback.time += seconds;
    if (playback.time < duration) return;

    if (playback.loops) {
        // The overshoot is kept: with a duration of 1, a time of 1.2 goes on from 0.2. A step
        // across several rounds reports just one.
        playback.time = std::fmod(playback.time, duration);
        report(MovementEvent::LoopCompleted);
    } else {
        playback.time = duration;
        // Stops before the report, so that a movement the handler starts is not stopped again.
        stop();
        report(MovementEvent::Completed);
    }
}

void Figure::report(MovementEvent event) {
    // A copy runs, so that the handler may replace itself.
    if (const MovementHandler current = handler) current(*this, event, movementName());
}

BonePose Figure::poseOf(std::size_t bone) const {
    if (!playback.movement) return description->bones[bone].rest;
    const BonePose pose = playback.movement->tracks[bone].poseAt(playback.time);
    if (playback.blendTimeLeft <= 0) return pose;
    // With 0.05 of a 0.2 second blend left, the factor is 0.25. It falls to 0 as the blend runs
    // out, and `blendTime` cannot be zero here because the time left began as `blendTime`.
    return pose.towards(formerPose[bone], playback.blendTimeLeft / playback.movement->blendTime);
}

void Figure::draw(DrawList& list, const Transform& toWindow) {
    const Transform originToWindow = toWindow * Transform::placing(description->origin);
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const std::optional<std::size_t> parent = description->bones[index].parent;
        // Read in the same pass that fills `placed`, so a parent must stand before its children in
        // `bones`. Drawing has an order of its own and needs a second pass.
        const Transform& parentToWindow = parent ? placed[*parent].toWindow : originToWindow;
        const BonePose pose = poseOf(index);
        placed[index] = {parentToWindow * Transform::placing(pose.position, pose.scale, pose.rotation), pose.opacity};
    }

    for (const std::size_t index : description->drawOrder) {
        const Bone& bone = description->bones[index];
        // The pivot is a fraction of the frame and lands on the bone's origin: 0.5, 0.5 in a 40 by
        // 20 frame puts the corner at -20, -10.
        const Vec2 corner{-bone.pivot.x * bone.frame->size.width, -bone.pivot.y * bone.frame->size.height};
        // Both opacities count to 255: a bone at 100 in a figure at 51 is drawn at 20. A parent
        // bone's opacity does not pass to its children.
        const auto alpha = static_cast<std::uint8_t>(std::lround(placed[index].opacity * opacity() / 255));
        if (alpha > 0) list.add(*bone.frame, corner, placed[index].toWindow, {color(), alpha});
    }
}

}  // namespace engine
