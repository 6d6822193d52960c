/*
 * Turns a figure's JSON text into a FigureDescription and works out how a bone stands between two
 * keys. Reading goes from parse through readFigure to the bones, then to the movements that refer
 * to them by name, then to the drawing order. Rest poses are worked into the keys while reading,
 * so poseAt needs nothing but its track. The readers throw on bad input, and parse adds the file's
 * name to the message.
 */
#include "engine/figure/FigureDescription.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Bones = std::vector<Bone>;

/// Throws unless the number fits a `T`.
template <class T>
T numberIn(const Json& json) {
    // Read as a double and checked first, because casting an out-of-range double to an int or
    // float is undefined. For an int the fraction is cut off: 2.7 gives 2.
    const auto number = json.get<double>();
    if (!(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max())) {
        throw Error(fmt::format("the number {} is out of range", json.dump()));
    }
    return static_cast<T>(number);
}

template <class T>
T numberIn(const Json& json, const char* key, T fallback) {
    return json.contains(key) ? numberIn<T>(json[key]) : fallback;
}

Vec2 readPair(const Json& pair) {
    return {numberIn<float>(pair.at(0)), numberIn<float>(pair.at(1))};
}

/// What `json` says, worked into `base`.
BonePose readPose(const Json& json, const BonePose& base) {
    // Offsets and rotation add to the base, scales multiply it and opacity replaces it. On a base
    // with x 10, scaleX 2 and opacity 200, a key with x 5 and scaleX 0.5 gives x 15, scaleX 1 and
    // opacity 200.
    return {.position = base.position + Vec2{numberIn(json, "x", 0.0F), numberIn(json, "y", 0.0F)},
            .rotation = base.rotation + numberIn(json, "rotation", 0.0F),
            .scale = {base.scale.x * numberIn(json, "scaleX", 1.0F), base.scale.y * numberIn(json, "scaleY", 1.0F)},
            .opacity = std::clamp(numberIn(json, "opacity", base.opacity), 0.0F, 255.0F)};
}

// While bones are being read, this finds just the earlier ones, so a parent's index is below its
// child's and parents cannot form a circle.
std::size_t indexOf(const Bones& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) throw Error(fmt::format("the bone {} is used before it is described", name));
    return static_cast<std::size_t>(bone - bones.begin());
}

Bone readBone(const Json& json, const Bones& earlier, const FigureDescription::FrameSource& frames) {
    Bone bone;
    bone.name = json.at("name");
    if (std::ranges::count(earlier, bone.name, &Bone::name) > 0) throw Error("two bones are named " + bone.name);
    if (json.contains("parent")) bone.parent = indexOf(earlier, json["parent"]);
    if (json.contains("frame")) bone.frame = frames(json["frame"]);
    bone.pivot = json.contains("pivot") ? readPair(json["pivot"]) : Vec2{0.5, 0.5};
    bone.rest = readPose(json, {});
    bone.z = numberIn(json, "z", 0);
    return bone;
}

BoneTrack readTrack(const Json& keys, const Bone& bone) {
    BoneTrack track;
    for (const Json& key : keys) {
        const std::string ease = key.value("ease", "linear");
        if (ease != "linear" && ease != "smooth") throw Error("there is no ease named " + ease);
        track.keys.push_back({numberIn<float>(key.at("t")), readPose(key, bone.rest), ease == "smooth"});
    }
    // Equal times pass. Of two keys at time 1, the first ends the way there and the second starts
    // the way onward, which makes a jump.
    if (!std::ranges::is_sorted(track.keys, {}, &BoneTrack::Key::time)) {
        throw Error(fmt::format("the keys of the bone {} are out of order", bone.name));
    }
    // poseAt takes the front or back key without checking, so a track must not be empty.
    if (track.keys.empty()) track.keys.push_back({.pose = bone.rest});
    return track;
}

Movement readMovement(const Json& json, const Bones& bones) {
    Movement movement{json.at("name"),
                      numberIn<float>(json.at("duration")),
                      json.value("loop", false),
                      numberIn(json, "blend", 0.0F),
                      {}};
    if (movement.duration <= 0) throw Error(fmt::format("the movement {} takes no time", movement.name));

    // Starts with a rest track for each bone, so that track and bone share an index and bones
    // without keys stand at rest.
    for (const Bone& bone : bones) movement.tracks.push_back(readTrack(Json::array(), bone));
    if (!json.contains("tracks")) return movement;
    for (const auto& [boneName, keys] : json["tracks"].items()) {
        const std::size_t index = indexOf(bones, boneName);
        movement.tracks[index] = readTrack(keys, bones[index]);
    }
    return movement;
}

std::vector<std::size_t> backToFront(const Bones& bones) {
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        if (bones[index].frame) order.push_back(index);
    }
    // Stable, so bones of equal z keep the order of the file: z values 1, 0, 1 give the order 1,
    // 0, 2.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return bones[index].z; });
    return order;
}

FigureDescription readFigure(const Json& json, const FigureDescription::FrameSource& frames) {
    FigureDescription figure;
    figure.name = json.at("name");
    const Vec2 size = readPair(json.at("size"));
    figure.size = {size.x, size.y};
    figure.origin = readPair(json.at("origin"));
    for (const Json& bone : json.at("bones")) figure.bones.push_back(readBone(bone, figure.bones, frames));
    for (const Json& movement : json.at("movements")) figure.movements.push_back(readMovement(movement, figure.bones));
    figure.drawOrder = backToFront(figure.bones);
    return figure;
}

}  // namespace

BonePose BonePose::towards(const BonePose& other, float fraction) const {
    const auto mix = [fraction](auto from, auto to) { return from + (to - from) * fraction; };
    return {mix(position, other.position), mix(rotation, other.rotation), mix(scale, other.scale),
            mix(opacity, other.opacity)};
}

BonePose BoneTrack::poseAt(float time) const {
    // The first key later than `time`, so the divisor below is above 0 even where keys share a
    // time. Between keys at 1 and 3, time 1.5 gives the fraction 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;

    const Key& last = *std::prev(next);
    const float fraction = (time - last.time) / (next->time - last.time);
    // The earlier key's ease rules the way to the next one. Smooth turns 0.25 into 0.15625 and
    // leaves 0, 0.5 and 1 unchanged.
    return last.pose.towards(next->pose, last.isSmooth ? fraction * fraction * (3 - 2 * fraction) : fraction);
}

FigureDescription FigureDescription::parse(std::string_view json, std::string_view file, const FrameSource& frames) {
    try {
        return readFigure(Json::parse(json), frames);
    } catch (const std::exception& fault) {
        throw Error(fmt::format("Malformed figure {}: {}", file, fault.what()));
    }
}

}  // namespace engine
