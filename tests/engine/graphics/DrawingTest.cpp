/*
 * Draws small scenes and compares the colours at chosen window points with those expected, and
 * looks at the draw list, texture memory and errors where colours cannot tell. Points are picked
 * just inside and just outside the edges, so they depend on the sizes of the test pictures:
 * "halves" is 40 by 20, red on the left and green on the right, and "blue" is 20 by 20. Sprites
 * are placed by their centre, while children count from the lower left corner of their parent's
 * box.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/engine/SceneFixture.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Drawing : public SceneFixture {
protected:
    static Sprite& addSprite(Node& parent, std::string_view frame, Vec2 position, int z = 0) {
        Sprite& sprite = parent.addChild(create<Sprite>(frame), z);
        sprite.setPosition(position);
        return sprite;
    }
};

TEST_F(Drawing, ChildrenStandAroundTheirParentAndTakeNeitherItsOpacityNorItsMirroring) {
    Sprite& parent = addSprite(scene, "halves", {100, 100});
    parent.setFlippedX(true);
    // The parent's corner is at (80, 90), so this one covers 70 to 90 by 80 to 100, behind the
    // parent: it shows at (75, 85), but at (85, 95) the parent hides it until its opacity is 0.
    addSprite(parent, "blue", {0, 0}, -1);
    addSprite(parent, "blue", {40, 20});
    const std::vector<Vec2> points{{85, 95}, {115, 95}, {115, 105}, {75, 85}};
    EXPECT_THAT(colorsAt(points), ElementsAre(green, red, blue, blue));
    parent.setOpacity(0);
    EXPECT_THAT(colorsAt(points), ElementsAre(blue, black, blue, blue));
}

TEST_F(Drawing, ATrimmedPictureKeepsItsPlaceAndSizeInALargerBox) {
    Sprite& sprite = addSprite(scene, "corner", {100, 100});
    EXPECT_EQ(sprite.contentSize(), Size(40, 40));
    // A larger box does not stretch the picture. The 40 by 40 source stays centred, from 80 to
    // 120, with its visible part in the upper right quarter.
    sprite.setContentSize({90, 90});
    EXPECT_THAT(colorsAt({{102, 102}, {117, 117}, {122, 110}, {97, 110}, {110, 97}}),
                ElementsAre(blue, blue, black, black, black));
}

TEST_F(Drawing, AStencilRunsActionsAndCutsEvenATurnedPicture) {
    const auto stencil = create<Sprite>("blue");
    auto& clipper = scene.addChild(create<ClippingNode>(stencil));
    clipper.setPosition({100, 100});
    Sprite& fill = addSprite(clipper, "halves", {});
    fill.setScale(4);
    fill.setRotation(45);
    // After one second the stencil is 60 by 20 and lets through 70 to 130 by 90 to 110. These
    // edges stay upright although the picture behind them is turned by 45 degrees.
    stencil->run(action::scaleTo(1, 3, 1));
    wait(1);
    EXPECT_THAT(colorsAt({{72, 108}, {128, 92}, {68, 100}, {132, 100}, {100, 112}}),
                ElementsAre(red, green, black, black, black));
}

TEST_F(Drawing, NineSlicesFillTheBoxAndKeepTheirCorners) {
    scene.addChild(create<NineSliceSprite>("halves", Size{300, 100})).setPosition({200, 150});
    EXPECT_THAT(colorsAt({{52, 102}, {347, 197}, {48, 150}, {200, 202}}), ElementsAre(red, green, black, black));
    const DrawList::Quad corner = engine.buildDrawList().quads().front();
    // The corner slice is a third of the picture's 40 wide and keeps that width, while the whole
    // is stretched to 300.
    EXPECT_NEAR(corner[1].position.x - corner[0].position.x, 40.0 / 3, 0.01);
}

TEST_F(Drawing, LabelsWrapKernAndStandInForMissingLetters) {
    const std::vector<std::pair<std::string, Size>> cases{
        {"", {0, 0}},           {"aă", {18, 20}},      {"a\n\naa", {20, 60}},
        {"aa aa aa", {50, 40}}, {"aaaaaaa", {50, 40}}, {"\xFF€", {20, 20}},
    };
    for (const auto& [text, size] : cases) EXPECT_EQ(create<Label>(text, "font.fnt", 55)->contentSize(), size) << text;

    // The label is 18 by 40, so it covers 100 to 118 by 100 to 140. The second line starts at the
    // left and is one letter long, which leaves (113, 105) black.
    scene.addChild(create<Label>("aă\n€", "font.fnt")).setPosition({109, 120});
    EXPECT_THAT(colorsAt({{104, 125}, {113, 135}, {104, 105}, {113, 105}}), ElementsAre(red, green, blue, black));
}

TEST_F(Drawing, SheetsAndFontsOfOnePageShareABatchAndWhatIsOutsideTheWindowIsLeftOut) {
    addSprite(scene, "red", {10, 10});
    scene.addChild(create<Label>("a", "font.fnt")).setPosition({50, 50});
    // Being 20 wide, it starts at x 401, just past the right edge of a window 400 wide.
    addSprite(scene, "blue", {411, 10});
    const DrawList& list = engine.buildDrawList();
    EXPECT_EQ(list.batches().size(), 1);
    EXPECT_EQ(list.quads().size(), 2);
    // Building a draw list does not open a window.
    EXPECT_EQ(engine.window(), nullptr);
}

TEST_F(Drawing, ATextureLastsAsLongAsSomethingShowsIt) {
    addSprite(scene, "red", {10, 10});
    frameCache().removeSheet("sheets/colours.plist");
    EXPECT_THAT(colorsAt({{10, 10}}), ElementsAre(red));
    EXPECT_EQ(engine.window()->uploadedBytes(), 120 * 40 * 4);

    scene.removeAllChildren();
    // The texture is given back once a frame has passed after the last sprite that showed it was
    // removed.
    wait(1);
    EXPECT_EQ(engine.textureCache().totalBytes(), 0);
    outside.log.expectError("frame red");
    addSprite(scene, "red", {10, 10});
    EXPECT_THAT(colorsAt({{10, 10}}), ElementsAre(black));
}

TEST_F(Drawing, ClearPixelsTakeTheirNeighboursColour) {
    Image image(3, 2, {black, 0});
    image.at(0, 0) = {red};
    image.bleedEdges();
    EXPECT_EQ(image.at(1, 1), Pixel({red, 0}));
    // Colour spreads to direct and diagonal neighbours of the opaque pixel and no further: two
    // columns away, the clear pixel stays black.
    EXPECT_EQ(image.at(2, 1), Pixel({black, 0}));
}

TEST_F(Drawing, BadFilesAreNamed) {
    // Gives the file's text with the first occurrence of a part replaced; a part that is not found
    // makes replace throw, so a changed asset cannot turn a case into an unspoilt file.
    const auto spoilt = [&](std::string_view file, std::string_view part, std::string_view replacement) {
        std::string text = outside.scratchAssets.read(file);
        return text.replace(text.find(part), part.size(), replacement);
    };
    const auto sheet = std::bind_front(spoilt, "sheets/colours.plist");
    for (const std::string& text : {sheet("</plist>", "<"), sheet("metadata", "other"), sheet("{{40,0}", "{{x,0}"),
                                    sheet("{{80,0}", "{{90,0}"), sheet(">2<", ">0<")}) {
        outside.scratchAssets.write("sheets/bad.plist", text);
        EXPECT_THAT([] { frameCache().addSheet("sheets/bad.plist"); }, throwsErrorNaming("sheets/bad.plist")) << text;
    }
    const auto font = std::bind_front(spoilt, "font.fnt");
    for (const std::string& text : {font("page id", "no"), font("x=90", "x=y"), font("density=2", "density=0")}) {
        outside.scratchAssets.write("bad.fnt", text);
        EXPECT_THAT([] { create<Label>("a", "bad.fnt"); }, throwsErrorNaming("bad.fnt")) << text;
    }

    outside.scratchAssets.write("page.png", "no picture");
    // Creating the sprite does not throw: the page's picture is first needed when the scene is
    // drawn.
    addSprite(scene, "red", {10, 10});
    EXPECT_THAT([&] { engine.screenshot(); }, throwsErrorNaming("page.png"));
}

}  // namespace
}  // namespace engine
