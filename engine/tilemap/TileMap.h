#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/MapObject.h"
#include "engine/tilemap/TileLayer.h"

namespace engine {

/// A map read from a `.tmx` file, as large as its grid and anchored at its lower-left corner.
/// Its tile layers are its children at z 0, in file order. A tileset's picture is not decoded before it is drawn.
class TileMap : public Node {
public:
    using ObjectGroup = std::vector<MapObject>;

    /// Throws an `Error` naming the file when it is missing, malformed or beyond what docs/asset-formats.md lists.
    explicit TileMap(std::string_view file);

    /// Throws an `Error` naming the map's file when it has no such layer.
    TileLayer& layer(std::string_view name) const;

    /// In file order; null when the map has no such group.
    const ObjectGroup* objectGroup(std::string_view name) const;

private:
    void read(const std::string& xml);

    std::string file;
    std::map<std::string, std::shared_ptr<TileLayer>, std::less<>> layers;
    std::map<std::string, ObjectGroup, std::less<>> objectGroups;
};

}  // namespace engine
