/*
 * Builds a small level as a TMX map with a tileset image drawn in code. Plans measure y upwards
 * from the bottom while the file counts downwards from the top, so both tiles and objects are
 * flipped on the way out. The tile layer is derived from the "Physic" boxes, which keeps the
 * picture in line with what is solid.
 */
#include "tests/support/LevelFile.h"

#include <algorithm>

#include "engine/graphics/Image.h"

namespace velkandrum {
namespace {

constexpr int side = 32;
constexpr int columns = 50;
constexpr int rows = 15;

// The values are the tile numbers in the map's data, which start at 1 like `firstgid`, and give
// the order in the image. `Earth`, the last, also serves as the number of tiles.
enum Tile { Sky = 1, Turf, Earth };

engine::Image tileset() {
    constexpr engine::Color sky{140, 205, 240};
    constexpr engine::Color grass{100, 180, 70};
    constexpr engine::Color soil{150, 105, 65};

    engine::Image picture(Earth * side, side);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            // Column 40 gives 40 / 32 = 1, so it belongs to `Turf`.
            const int tile = Sky + column / side;
            picture.at(column, row).color = tile == Sky ? sky : tile == Turf && row < 10 ? grass : soil;
        }
    }
    return picture;
}

// A tile is solid when its middle lies in a box. Rows count from the top: row 11 has its middle at
// y 112, inside ground 128 high, and row 10 at 144, above it.
bool isSolid(const LevelPlan& plan, int column, int row) {
    const engine::Vec2 middle{(column + 0.5) * side, (rows - row - 0.5) * side};
    const auto covers = [&](const PlannedObject& box) { return engine::Rect{box.position, box.size}.contains(middle); };
    return plan.contains("Physic") && std::ranges::any_of(plan.at("Physic"), covers);
}

std::string cells(const LevelPlan& plan) {
    std::vector<int> tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Solid tiles with nothing solid above become turf. For row 0 the tile above is an
            // imagined one with its middle at y 496.
            tiles.push_back(!isSolid(plan, column, row) ? Sky : isSolid(plan, column, row - 1) ? Earth : Turf);
        }
    }
    return fmt::format("{}", fmt::join(tiles, ","));
}

std::string element(const PlannedObject& object) {
    std::string properties;
    for (const auto& [name, value] : object.properties) {
        properties += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    }
    // The file wants the upper edge: a box at y 0 and 128 high gets 480 - 0 - 128 = 352, the top
    // of row 11.
    const float top = rows * side - object.position.y - object.size.height;
    return fmt::format(R"(<object x="{}" y="{}" width="{}" height="{}"><properties>{}</properties></object>)",
                       object.position.x, top, object.size.width, object.size.height, properties);
}

}  // namespace

LevelPlan sampleLevel() {
    // The ground boxes end at 960 and 1120, which are tile borders (30 and 35 times 32), so the
    // pit's drawn edges match its real ones.
    return {
        {"Physic", {{{0, 0}, {}, {960, groundHeight}}, {{1120, 0}, {}, {480, groundHeight}}}},
        {"Flag", {{{1330, groundHeight}}}},
        {"Catter", {{{1490, groundHeight}}}},
        {"ObjectXoay", {{{700, 330}, {{"mid", 1}, {"type", 1}}}}},
        {"ObjectMove", {{{1040, 200}, {{"mid", 1}, {"movex", 60}}}, {{1190, 320}, {{"mid", 2}, {"movey", 40}}}}},
        {"ObjectCube", {{{420, 290}, {{"mid", 1}}}, {{480, 290}, {{"mid", 2}, {"itid", 2}, {"count", 3}}}}},
        {"ObjectXu", {{{200, 160}}, {{240, 160}}, {{280, 300}}}},
        {"ObjectMonter", {{{570, 153}, {{"mid", 1}, {"movex", 40}}}, {{1230, 153}, {{"mid", 5}}}}},
        {"ObjectHero", {{{860, 160}}, {{100, 160}}}},
    };
}

std::string writeLevel(const fakes::TemporaryFolder& folder, const LevelPlan& plan) {
    std::string groups;
    for (const auto& [name, objects] : plan) {
        groups += fmt::format(R"(<objectgroup name="{}">)", name);
        for (const PlannedObject& object : objects) groups += element(object);
        groups += "</objectgroup>";
    }

    constexpr auto map = R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
        <tileset firstgid="1" tilewidth="{2}" tileheight="{2}"><image source="tiles.png" width="{3}" height="{2}"/>
        </tileset><layer name="Main"><data encoding="csv">{4}</data></layer>{5}</map>)";
    folder.write("level.tmx", fmt::format(map, columns, rows, side, Earth * side, cells(plan), groups));
    // The map names its image without a folder, so both files must lie side by side under this
    // name.
    tileset().savePng(folder.path() / "tiles.png");
    return folder.path() / "level.tmx";
}

}  // namespace velkandrum
