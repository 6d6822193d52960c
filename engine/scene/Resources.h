#pragma once

#include "engine/Forward.h"
#include "engine/base/Geometry.h"

namespace engine {

/// What nodes load from as they are made, and the window that a layer fills. The running engine lends its own.
struct Resources {
    const Assets& assets;
    TextureCache& textures;
    FrameCache& frames;
    FontCache& fonts;
    FigureLibrary& figures;
    Size windowSize;
};

/// Those lent last. Throws an `Error` when nothing is lent.
const Resources& resources();

/// Lends them until they are taken back with null. Whoever lends keeps them alive for as long.
void lendResources(const Resources* lent);

}  // namespace engine
