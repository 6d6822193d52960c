/*
 * Builds a scene node from a map's XML with pugixml, checking sizes, layout and cell counts on the
 * way. The constructor loads the text and `read` goes through it in order: the grid first, since
 * layers and objects are measured by it, then the tilesets that each layer receives, then layers
 * and object groups. The helpers throw an `Error` that says what is wrong, and the constructor
 * adds the file's name.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Resources.h"
#include "engine/system/Assets.h"

namespace engine {
namespace {

using Element = pugi::xml_node;

/// Small enough that the product of two such numbers fits an int.
constexpr int largestMeasure = 32'768;

int readMeasure(Element element, const char* attribute, int smallest = 1) {
    // A missing attribute reads as 0. That fails where at least 1 is required, but passes as 0
    // where `smallest` is 0, as for a tileset's margin and spacing.
    const int value = element.attribute(attribute).as_int();
    if (value < smallest || value > largestMeasure) {
        throw Error(fmt::format("the {} of <{}> is missing or out of range", attribute, element.name()));
    }
    return value;
}

bool says(Element element, const char* attribute, std::string_view value) {
    return element.attribute(attribute).value() == value;
}

Size readTileSize(Element element) {
    return {readMeasure(element, "tilewidth"), readMeasure(element, "tileheight")};
}

TileGrid readGrid(Element map) {
    // A missing attribute compares as empty text, so a staggered map that leaves out its axis or
    // index is accepted. One staggered along x or by even rows ends in the error below.
    const bool isStaggered =
        says(map, "orientation", "staggered") && !says(map, "staggeraxis", "x") && !says(map, "staggerindex", "even");
    if (!isStaggered && !says(map, "orientation", "orthogonal")) {
        throw Error("it is neither orthogonal nor staggered by odd rows");
    }
    return {readMeasure(map, "width"), readMeasure(map, "height"), readTileSize(map), isStaggered};
}

Tileset readTileset(Element element, std::string_view mapFile) {
    const Element image = element.child("image");
    if (!image.attribute("source")) throw Error("a tileset is not embedded, or is not cut from one picture");
    const Size pictureSize{readMeasure(image, "width"), readMeasure(image, "height")};

    Tileset tileset;
    // Being at least 1, it leaves id 0 outside every tileset, which is what makes 0 an empty cell.
    tileset.firstId = readMeasure(element, "firstgid");
    tileset.tileSize = readTileSize(element);
    tileset.margin = readMeasure(element, "margin", 0);
    tileset.spacing = readMeasure(element, "spacing", 0);
    const auto tilesIn = [&](float picture, float tile) {
        // The last tile needs no spacing after it, so one spacing is added before dividing. Margin
        // 1, spacing 2 and tiles of 32 in a picture 135 wide give 136 / 34 = 4. A margin larger
        // than the picture gives 0 tiles, not a negative count.
        return std::max(static_cast<int>((picture - tileset.margin + tileset.spacing) / (tile + tileset.spacing)), 0);
    };
    tileset.columns = tilesIn(pictureSize.width, tileset.tileSize.width);
    tileset.rows = tilesIn(pictureSize.height, tileset.tileSize.height);
    tileset.texture = resources().textures.get(Assets::besides(mapFile, image.attribute("source").value()), pictureSize,
                                               TextureCache::Loading::OnDemand);
    return tileset;
}

std::vector<std::uint32_t> readCells(Element data, const TileGrid& grid) {
    if (!says(data, "encoding", "csv")) throw Error("a layer is not written as CSV");
    std::string text = data.text().get();
    std::ranges::replace(text, ',', ' ');

    std::vector<std::uint32_t> cells;
    std::istringstream numbers(text);
    for (std::uint32_t cell = 0; numbers >> cell;) cells.push_back(cell);
    // Reading stops at the end or at the first thing that is not a fitting number. Stray text
    // stops it before the end; a too large number in last place does reach the end, but leaves the
    // count one short. Both checks are therefore needed.
    if (!numbers.eof() || std::ssize(cells) != std::ptrdiff_t{grid.columns} * grid.rows) {
        throw Error("a layer does not have one number for each cell");
    }
    return cells;
}

std::shared_ptr<TileLayer> readLayer(Element element, const TileGrid& grid, const std::vector<Tileset>& tilesets) {
    auto layer = create<TileLayer>(grid, tilesets, readCells(element.child("data"), grid));
    layer->setVisible(element.attribute("visible").as_bool(true));
    // Opacity runs from 0 to 1 in the file: 0.5 gives 127.5, rounded to 128.
    layer->setOpacity(static_cast<int>(std::lround(255 * element.attribute("opacity").as_float(1))));
    return layer;
}

MapObject readObject(Element element, float mapHeight) {
    const auto number = [&](const char* attribute) { return element.attribute(attribute).as_float(); };
    const Size size{number("width"), number("height")};
    // The editor's y runs down, to a shape's top edge but to a placed tile's bottom edge.
    const float bottom = mapHeight - number("y") - (element.attribute("gid") ? 0 : size.height);

    // On a map 320 high, a shape at y 64 with height 32 has its bottom at 224, a placed tile at
    // 256.
    MapObject object{{{number("x"), bottom}, size}, {}};
    for (const char* attribute : {"name", "type"}) object.properties[attribute] = element.attribute(attribute).value();
    for (const Element property : element.child("properties").children("property")) {
        // Custom properties come last, so one called "name" or "type" replaces the object's own.
        // One without a value attribute is kept as empty text.
        object.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    return object;
}

}  // namespace

TileMap::TileMap(std::string_view file) : file(file) {
    // Outside the `try`, so a failure to load is not reported as a malformed map.
    const std::string xml = resources().assets.read(file);
    try {
        read(xml);
    } catch (const Error& fault) {
        throw Error(fmt::format("Malformed map {}: {}", file, fault.what()));
    }
}

TileLayer& TileMap::layer(std::string_view name) const {
    const auto entry = layers.find(name);
    if (entry == layers.end()) throw Error(fmt::format("The map {} has no layer {}", file, name));
    // The map shares ownership, so the layer outlives its removal from the children for as long as
    // the map exists.
    return *entry->second;
}

const TileMap::ObjectGroup* TileMap::objectGroup(std::string_view name) const {
    const auto entry = objectGroups.find(name);
    return entry == objectGroups.end() ? nullptr : &entry->second;
}

void TileMap::read(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) throw Error(result.description());
    const Element map = document.child("map");
    const TileGrid grid = readGrid(map);
    setContentSize(grid.size());

    std::vector<Tileset> tilesets;
    for (const Element element : map.children("tileset")) tilesets.push_back(readTileset(element, file));

    for (const Element element : map.children("layer")) {
        const auto layer = readLayer(element, grid, tilesets);
        // When two layers share a name, the first keeps it, though both become children. Object
        // groups that share a name are merged into one below.
        layers.emplace(element.attribute("name").value(), layer);
        addChild(layer);
    }

    for (const Element element : map.children("objectgroup")) {
        ObjectGroup& group = objectGroups[element.attribute("name").value()];
        for (const Element object : element.children("object")) group.push_back(readObject(object, grid.size().height));
    }
}

}  // namespace engine
