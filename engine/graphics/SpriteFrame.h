#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

/// A named picture of a sheet. Sizes are in canvas units.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    TextureArea area;
    /// With the clear margins that the sheet has trimmed away.
    Size size;
    /// Where the stored picture lies within `size`.
    Rect trimmed;
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
