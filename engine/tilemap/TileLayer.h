#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TileGrid.h"
#include "engine/tilemap/Tileset.h"

namespace engine {

/// A tile id for each cell of a map; 0 is no tile. Only the tiles that the window shows are visited for drawing.
class TileLayer : public Node {
public:
    /// `cells` runs row by row from the top, each an id with the editor's mirroring flags in its highest bits.
    TileLayer(const TileGrid& grid, std::vector<Tileset> tilesets, std::vector<std::uint32_t> cells);

    const TileGrid& grid() const { return layout; }

    /// 0 off the grid.
    int tileAt(int column, int row) const;

    /// Does nothing off the grid. An id that no tileset has is kept, and drawn as nothing.
    void setTile(int column, int row, int id);

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    void drawTile(DrawList& list, const Transform& toWindow, int column, int row) const;

    TileGrid layout;
    std::vector<Tileset> tilesets;
    std::vector<std::uint32_t> cells;
    /// How far up or to the right of its cell's corner a tile's picture can reach.
    float reach = 0;
};

}  // namespace engine
