/*
 * Builds the small world that the engine tests run in: one picture page in three colours, a sheet
 * that cuts frames from it, and a font that uses the same page. Helpers then add nodes that write
 * to a shared event list, step time, tap, and read rendered colours back.
 */
#include "tests/engine/SceneFixture.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Numbers are in pixels at density 2, so a line height of 40 is 20 units and a kerning of -4 is
// -2. Each visible glyph is cut from a different colour band, which lets a test tell letters apart
// by colour.
constexpr std::string_view font = R"(info face="Test face" density=2
common lineHeight=40 base=30 scaleW=120 scaleH=40
page id=0 file="page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=20
char id=63 x=90 y=10 width=20 height=20 xoffset=0 yoffset=20 xadvance=20
char id=97 x=10 y=10 width=20 height=20 xoffset=0 yoffset=20 xadvance=20
char id=259 x=50 y=10 width=20 height=20 xoffset=0 yoffset=0 xadvance=20
kerning first=97 second=259 amount=-4
)";

std::string frame(std::string_view name, std::string_view area, std::string_view size, std::string_view trimmed) {
    return fmt::format(
        "<key>{}</key><dict><key>frame</key><string>{}</string><key>sourceSize</key><string>{}</string>"
        "<key>sourceColorRect</key><string>{}</string></dict>",
        name, area, size, trimmed);
}

std::string sheet() {
    return "<plist><dict><key>frames</key><dict>" + frame("red", "{{0,0},{40,40}}", "{40,40}", "{{0,0},{40,40}}") +
           frame("green", "{{40,0},{40,40}}", "{40,40}", "{{0,0},{40,40}}") +
           frame("blue", "{{80,0},{40,40}}", "{40,40}", "{{0,0},{40,40}}") +
           frame("halves", "{{0,0},{80,40}}", "{80,40}", "{{0,0},{80,40}}") +
           frame("corner", "{{80,0},{40,40}}", "{80,80}", "{{40,0},{40,40}}") +
           "</dict><key>metadata</key><dict><key>textureFileName</key><string>../page.png</string>"
           "<key>size</key><string>{120,40}</string><key>density</key><real>2</real></dict></dict></plist>";
}

}  // namespace

SceneFixture::SceneFixture() {
    Image page(120, 40);
    for (int row = 0; row < page.height; ++row) {
        // Integer division gives each colour 40 columns: 0 to 39 are red, 40 to 79 green and 80 to
        // 119 blue.
        for (int column = 0; column < page.width; ++column)
            page.at(column, row).color = std::array{red, green, blue}[column / 40];
    }
    page.savePng(outside.scratchAssets.path() / "page.png");
    outside.scratchAssets.write("sheets/colours.plist", sheet());
    outside.scratchAssets.write("font.fnt", font);
    // Comes last, because the sheet and the page it refers to have to be on disk before they are
    // loaded.
    frameCache().addSheet("sheets/colours.plist");
}

SceneFixture::Listener& SceneFixture::addListener(Node& parent, const std::string& name, int z) {
    return parent.addChild(create<Listener>(events, name), z);
}

MenuItem& SceneFixture::addButton(Node& parent, const std::string& name, Vec2 position, int z) {
    MenuItem& button = parent.addChild(create<Menu>(), z).addChild(create<MenuItem>("red", "green", "blue"));
    button.setPosition(position);
    // The name is copied into the callback, since the caller's string may be gone by the time of a
    // tap.
    button.setCallback([this, name] { events.push_back(name); });
    return button;
}

Action SceneFixture::note(const std::string& event) {
    return action::call([this, event] { events.push_back(event); });
}

void SceneFixture::wait(float seconds) {
    // Rounds to whole frames, so 0.25 seconds are 15 steps and anything below half a frame is
    // none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) engine.step(1.0F / 60);
}

void SceneFixture::tap(Vec2 point) {
    engine.touchBegan(0, point);
    engine.touchEnded(0, point);
}

std::vector<Color> SceneFixture::colorsAt(const std::vector<Vec2>& points) {
    const Image image = engine.screenshot();
    std::vector<Color> colors;
    colors.reserve(points.size());
    for (const Vec2 point : points) {
        // Image rows count from the top and window points from the bottom, so y 0 is row 299 of a
        // 300-high picture.
        colors.push_back(image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y)).color);
    }
    return colors;
}

}  // namespace engine
