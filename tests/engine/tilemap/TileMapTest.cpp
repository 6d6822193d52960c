/*
 * Checks how a map file turns into tiles, drawn boxes and objects. Each test writes the small
 * level below to the scratch assets, often with one piece of its text swapped, loads it into the
 * scene and compares what the map reports with what the engine draws. The file counts rows and
 * objects from the top while the screen counts from the bottom, so expected heights are flipped.
 * The 64 x 48 window holds the unmoved map whole.
 */
#include "engine/tilemap/TileMap.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/Fakes.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* level = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="16" tileheight="16">
  <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="../tiles.png" width="32" height="16"/></tileset>
  <layer name="Main"><data encoding="csv">
    1,0,0,
    0,0,2
  </data></layer>
  <objectgroup name="Things">
    <object x="4.5" y="2" width="20" height="10" type="1">
      <properties><property name="movex" type="int" value="-120"/></properties>
    </object>
    <object x="8" y="30"><point/></object>
    <object x="0" y="30" width="16" height="16" gid="1"/>
  </objectgroup>
</map>)";

struct TileMapTest : testing::Test {
    /// Adds the level to the scene, with the first `from` of its file changed to `to`.
    TileMap& load(const std::string& from = "", const std::string& to = "") {
        // An empty `from` is found at 0 and replaces nothing, so the level stays as it is. Text
        // that the level lacks makes replace throw std::out_of_range instead of loading an
        // unchanged map.
        std::string xml = level;
        outside.scratchAssets.write("map/level.tmx", xml.replace(xml.find(from), from.size(), to));
        return engine.scene().addChild(create<TileMap>("map/level.tmx"));
    }

    fakes::FakeServices outside;
    Engine engine{outside.services(), {64, 48}};
};

TEST_F(TileMapTest, ReadsWritesAndPlacesTilesWithRowZeroAtTheTop) {
    const TileMap& map = load();
    TileLayer& layer = map.layer("Main");
    EXPECT_EQ(map.contentSize(), Size(48, 32));
    EXPECT_EQ(layer.tileAt(2, 1), 2);
    EXPECT_THAT(drawnBoxes(engine), ElementsAre(DrawnBox{0, 16, 16, 16}, DrawnBox{32, 0, 16, 16}));

    // Cell (1, 0) keeps 99 though the picture has two tiles, and draws nothing. Cell (3, 0) is
    // outside its row: an unchecked index of 3 would start row 1. Likewise (-1, 2) would read
    // index 5, which holds 2.
    layer.setTile(0, 0, 0);
    layer.setTile(1, 0, 99);
    layer.setTile(3, 0, 1);
    EXPECT_EQ(layer.tileAt(1, 0), 99);
    EXPECT_EQ(layer.tileAt(-1, 2), 0);
    EXPECT_THAT(drawnBoxes(engine), ElementsAre(DrawnBox{32, 0, 16, 16}));
}

TEST_F(TileMapTest, StaggeredRowsOverlapAndTheOddOnesLieToTheRight) {
    // The odd row adds half a tile to the width, 48 + 8, and a second row adds half a tile to the
    // height, 16 + 8.
    EXPECT_EQ(load("orthogonal", "staggered").contentSize(), Size(56, 24));
    EXPECT_THAT(drawnBoxes(engine), ElementsAre(DrawnBox{0, 8, 16, 16}, DrawnBox{40, 0, 16, 16}));
}

TEST_F(TileMapTest, ATileIsDrawnForAsLongAsAnyOfItIsInTheWindow) {
    TileMap& map = load("orthogonal", "staggered");
    map.layer("Main").setTile(0, 0, 0);
    // Tile 2, the one left, lies at (40, 0). These positions move it to (-15, -15) and (63, 47),
    // so a single unit of it is still in the window.
    for (const Vec2 position : {Vec2{-55, -15}, Vec2{23, 47}}) {
        map.setPosition(position);
        EXPECT_EQ(drawnBoxes(engine).size(), 1U);
    }
    map.setPosition({-500, 0});
    EXPECT_TRUE(drawnBoxes(engine).empty());
}

TEST_F(TileMapTest, DrawsEachTileFromItsPlaceInThePictureTurnedAsTheEditorSays) {
    constexpr Pixel red{{255, 0, 0}};
    constexpr Pixel blue{{0, 0, 255}};
    Image tiles(32, 16, blue);
    for (int pixel = 0; pixel < 64; ++pixel) tiles.at(16 + pixel % 8, pixel / 8) = red;  // Tile 2's top left quarter.
    tiles.savePng(outside.scratchAssets.path() / "tiles.png");

    const TileMap& map = load("1,0,0", "1,2147483650,2684354562");  // Tile 2 mirrored across, and turned clockwise.
    EXPECT_EQ(map.layer("Main").tileAt(1, 0), 2);

    const Image screen = engine.screenshot();
    std::string quarters;
    // The map fills the lower 32 of 48 rows, so steps of 8 from (4, 20) meet the middle of each
    // quarter tile.
    for (int y = 20; y < 48; y += 8) {
        for (int x = 4; x < 48; x += 8) quarters += screen.at(x, y) == red ? 'r' : screen.at(x, y) == blue ? 'b' : '.';
        quarters += ' ';
    }
    EXPECT_EQ(quarters, "bbbrbr bbbbbb ....rb ....bb ");
}

TEST_F(TileMapTest, AHiddenLayerKeepsItsTilesAndNeverOpensThePicture) {
    const TileMap& map = load("<layer", R"(<layer visible="0")");
    EXPECT_EQ(map.layer("Main").tileAt(0, 0), 1);
    EXPECT_TRUE(drawnBoxes(engine).empty());
    // No tiles.png is written here, so opening the picture would throw.
    EXPECT_NO_THROW(engine.screenshot());
}

TEST_F(TileMapTest, ObjectsCountFromTheBottomAndAMissingPropertyIsZero) {
    const TileMap& map = load();
    EXPECT_EQ(map.objectGroup("Nothing"), nullptr);
    const TileMap::ObjectGroup& things = *map.objectGroup("Things");

    ASSERT_EQ(things.size(), 3U);
    // The first box starts at 32 - 2 - 10 = 20. The third object has a gid and is placed by its
    // bottom edge, so its start is 32 - 30 = 2.
    EXPECT_EQ(things[0].box, (Rect{{4.5, 20}, {20, 10}}));
    EXPECT_EQ(things[1].box, (Rect{{8, 2}, {}}));
    EXPECT_EQ(things[2].box, (Rect{{0, 2}, {16, 16}}));
    EXPECT_EQ(things[0].integer("movex"), -120);
    EXPECT_EQ(things[0].integer("type"), 1);
    EXPECT_EQ(things[0].integer("movey"), 0);
}

TEST_F(TileMapTest, ABadMapIsAnErrorNamingItsFile) {
    const std::vector<std::pair<std::string, std::string>> damage{
        {"</map>", ""},
        {"orthogonal", "hexagonal"},
        {R"(width="3")", R"(width="2000000000")"},
        {R"(tilewidth="16")", ""},
        {"<image", "<other"},
        {"csv", "base64"},
        {"1,0,0", "1,0"},
        {"0,0,2", "0,0,2,x"},
    };
    for (const auto& change : damage) {
        EXPECT_THAT([&] { load(change.first, change.second); }, throwsErrorNaming("map/level.tmx")) << change.first;
    }
    EXPECT_THAT([&] { load().layer("Other"); }, throwsErrorNaming("map/level.tmx"));
    EXPECT_THAT([] { create<TileMap>("map/none.tmx"); }, throwsErrorNaming("map/none.tmx"));
}

}  // namespace
}  // namespace engine
