#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// How a bone stands in its parent's space.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 255;

    /// The pose `fraction` of the way from this one to `other`.
    BonePose towards(const BonePose& other, float fraction) const;
};

struct Bone {
    std::string name;
    /// The index of an earlier bone.
    std::optional<std::size_t> parent;
    /// Null for a bone that only carries others.
    FramePtr frame;
    Vec2 pivot;
    BonePose rest;
    int z = 0;
};

/// One bone's way through one movement.
struct BoneTrack {
    struct Key {
        float time = 0;
        /// With the rest pose worked in.
        BonePose pose;
        bool isSmooth = false;
    };

    /// At least one, in order of time.
    std::vector<Key> keys;

    BonePose poseAt(float time) const;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    float blendTime = 0;
    /// One for each bone.
    std::vector<BoneTrack> tracks;
};

/// What all the figures of one name share. docs/asset-formats.md describes the file.
struct FigureDescription {
    /// Gives the named frame, or throws.
    using FrameSource = std::function<FramePtr(const std::string& name)>;

    /// Throws an `Error` naming `file` when `json` is malformed.
    static FigureDescription parse(std::string_view json, std::string_view file, const FrameSource& frames);

    std::string name;
    Size size;
    Vec2 origin;
    std::vector<Bone> bones;
    /// The indexes of the bones that have a picture, back to front.
    std::vector<std::size_t> drawOrder;
    std::vector<Movement> movements;
};

}  // namespace engine
