#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

/// One picture cut into equal tiles, which are numbered row by row from `firstId`.
struct Tileset {
    int firstId = 1;
    int columns = 0;
    int rows = 0;
    Size tileSize;
    int margin = 0;
    int spacing = 0;
    std::shared_ptr<Texture> texture;

    bool has(int id) const { return id >= firstId && id - firstId < columns * rows; }

    /// Half a pixel inside the tile's edges, so that filtering takes nothing from its neighbours.
    TextureArea areaOf(int id) const {
        const int column = (id - firstId) % columns;
        const int row = (id - firstId) / columns;
        const Vec2 corner{margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing)};
        return texture->area({corner + Vec2{0.5, 0.5}, {tileSize.width - 1, tileSize.height - 1}});
    }
};

}  // namespace engine
