/*
 * Plays the movements of a small two-bone figure and compares the boxes it draws and the events it
 * reports with values worked out by hand. The fixture writes a sheet and a JSON description to
 * scratch assets, registers them in the figure library and puts one figure on the scene; the tests
 * then play movements by name or index and let time pass. Positions in the expectations follow
 * from the numbers in the JSON, so a change there shifts them. Each event is logged as the
 * movement's name and the number of the event.
 */
#include <fmt/format.h>

#include "engine/figure/Figure.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/Fakes.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* sheet = R"(<plist><dict>
  <key>frames</key><dict><key>stick.png</key><dict>
    <key>frame</key><string>{{0,0},{20,4}}</string>
    <key>sourceSize</key><string>{20,4}</string>
    <key>sourceColorRect</key><string>{{0,0},{20,4}}</string>
  </dict></dict>
  <key>metadata</key><dict>
    <key>textureFileName</key><string>doll.png</string>
    <key>size</key><string>{32,32}</string>
    <key>density</key><real>1</real>
  </dict>
</dict></plist>)";

/// An arm, and a hand at its tip that is drawn behind it.
constexpr const char* doll = R"({
  "name": "doll", "size": [100, 60], "origin": [50, 10],
  "bones": [
    {"name": "arm", "frame": "stick.png", "pivot": [0, 0.5], "x": 10},
    {"name": "hand", "parent": "arm", "frame": "stick.png", "x": 20, "scaleX": 0.5, "opacity": 100, "z": -1}],
  "movements": [
    {"name": "slide", "duration": 1, "loop": true, "tracks": {"arm": [{"t": 0}, {"t": 1, "x": 64}]}},
    {"name": "ease", "duration": 1, "tracks": {"arm": [{"t": 0, "ease": "smooth"}, {"t": 1, "x": 64}]}},
    {"name": "drop", "duration": 2, "blend": 1, "tracks": {
      "arm": [{"t": 0, "rotation": 90}], "hand": [{"t": 0, "scaleX": 4, "opacity": 200}]}},
    {"name": "rest", "duration": 2, "blend": 1},
    {"name": "spin", "duration": 1, "tracks": {"arm": [{"t": 0}, {"t": 1, "rotation": 360}]}}]
})";

struct FigureTest : testing::Test {
    // The order matters: the sheet must be written before the library reads it, and the figure
    // registered before one is created by name.
    FigureTest() {
        outside.scratchAssets.write("doll/doll.plist", sheet);
        add("doll.json", doll);
        figure = &engine.scene().addChild(create<Figure>("doll"));
        figure->setPosition({140, 120});  // The arm's pivot then rests at (150, 100).
        figure->setMovementHandler([this](Figure&, MovementEvent event, std::string_view name) {
            events.push_back(fmt::format("{} {}", name, static_cast<int>(event)));
        });
    }

    void add(const std::string& file, std::string_view json) {
        outside.scratchAssets.write(file, json);
        engine.figureLibrary().add("doll/doll.png", "doll/doll.plist", file);
    }

    // Steps by an eighth of a second, which a float holds exactly, so movements end on the very
    // step expected. Other lengths are rounded up: 0.3 would pass 0.375.
    void pass(float seconds) {
        for (; seconds > 0; seconds -= 0.125F) engine.step(0.125F);
    }

    // The hand has z -1 and is drawn first, so the arm is the second box and the hand the first
    // quad.
    DrawnBox arm() { return drawnBoxes(engine).at(1); }
    int handOpacity() { return engine.buildDrawList().quads().front()[0].tint.alpha; }

    static constexpr DrawnBox restingArm{150, 98, 20, 4};
    static constexpr DrawnBox droppedArm{148, 80, 4, 20};

    // Declared before the engine that is built on its services, so it is also destroyed after it.
    fakes::FakeServices outside;
    Engine engine{outside.services(), {400, 300}};
    Figure* figure = nullptr;
    std::vector<std::string> events;
};

TEST_F(FigureTest, BonesFollowTheirParentsAndKeysWorkOnTheRestPose) {
    // The hand's centre lies 20 along the arm, at x 170; scaled by 0.5 it is 10 wide, from 165 to
    // 175.
    EXPECT_THAT(drawnBoxes(engine), ElementsAre(DrawnBox{165, 98, 10, 4}, restingArm));
    EXPECT_EQ(handOpacity(), 100);

    figure->play("drop");
    figure->setOpacity(51);
    // The arm turns clockwise and hangs from 100 down to 80. The hand's scale key multiplies its
    // rest scale, 4 * 0.5 = 2, so it is 40 long around the tip at 80.
    EXPECT_THAT(drawnBoxes(engine), ElementsAre(DrawnBox{148, 60, 4, 40}, droppedArm));
    // An opacity key replaces the rest value of 100 instead of multiplying it; the figure's own
    // opacity then applies: 200 * 51 / 255 = 40.
    EXPECT_EQ(handOpacity(), 40);
}

TEST_F(FigureTest, ALoopWrapsRoundAndAOneOffHoldsItsLastPose) {
    figure->play(0);
    pass(1.25F);
    // After one whole round, 0.25 of the next has passed: 0.25 * 64 = 16.
    EXPECT_EQ(arm().left, 150 + 16);

    figure->play("ease");
    pass(0.25F);
    // Smooth easing at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 64 times that is 10.
    EXPECT_EQ(arm().left, 150 + 10);
    pass(3);
    EXPECT_EQ(arm().left, 150 + 64);
    // Event 0 is the start, 2 the end of a round in a loop and 1 the completion of a movement that
    // plays once.
    EXPECT_THAT(events, ElementsAre("slide 0", "slide 2", "ease 0", "ease 1"));
}

TEST_F(FigureTest, TheCallerMayOverruleTheLoop) {
    figure->play("slide", Looping::Once);
    pass(2);
    figure->play("ease", Looping::ForEver);
    pass(2);
    EXPECT_THAT(events, ElementsAre("slide 0", "slide 1", "ease 0", "ease 2", "ease 2"));
}

TEST_F(FigureTest, BlendsFromWhereItStandsByTheShortWay) {
    figure->play("ease");
    pass(1);
    figure->play("rest");
    // Playing on does not jump: the blend of one second starts from the pose held, and at 0.75 a
    // quarter of the 64 is left.
    EXPECT_EQ(arm().left, 150 + 64);
    pass(0.75F);
    EXPECT_EQ(arm().left, 150 + 16);

    figure->play("spin");
    pass(1);
    figure->play("rest");
    pass(0.5F);
    // The spin ends at 360 degrees, the same direction as the rest pose, so the blend has nothing
    // to turn. Counting down from 360 would show the arm at 180 here.
    EXPECT_EQ(arm(), restingArm);
}

TEST_F(FigureTest, StoppedAtOnceItHoldsTheNewMovementsFirstPose) {
    figure->play("slide");
    figure->play("drop");
    figure->stop();
    pass(3);
    EXPECT_EQ(arm(), droppedArm);
    // The start is reported by a step, not by play itself, so movements replaced or stopped before
    // the first step report nothing.
    EXPECT_TRUE(events.empty());
}

TEST_F(FigureTest, TheHandlerMayPlayOnReplaceItselfAndRemoveTheFigure) {
    figure->setMovementHandler([this](Figure& self, MovementEvent event, std::string_view) {
        if (event != MovementEvent::Completed) return;
        // Replaces the handler that is running. It goes on to use its captured pointer below, so
        // the figure must keep the running handler alive until it returns.
        self.setMovementHandler([](Figure& again, MovementEvent, std::string_view) { again.removeFromParent(); });
        self.play("slide");
        events.emplace_back("played on");
    });
    const std::weak_ptr<Node> watcher = figure->weak_from_this();
    figure->play("ease");

    pass(1);
    EXPECT_TRUE(figure->isPlaying());
    // The first event of "slide" reaches the new handler, which removes the figure; from here on
    // the raw pointer must not be used.
    pass(1);
    EXPECT_TRUE(watcher.expired());
    EXPECT_THAT(events, ElementsAre("played on"));
}

TEST_F(FigureTest, AnUnknownFigureOrMovementIsLoggedAndHarmless) {
    for (const char* part : {"ghost", "movement fly", "movement 5"}) outside.log.expectError(part);
    figure->play("slide");
    figure->play("fly");
    // The doll has five movements, so 5 is the first index past the end. Neither failed call
    // disturbs the movement being played.
    figure->play(5);
    engine.scene().addChild(create<Figure>("ghost")).play(0);

    pass(1);
    EXPECT_EQ(figure->movementName(), "slide");
    EXPECT_EQ(drawnBoxes(engine).size(), 2U);
}

TEST_F(FigureTest, AMalformedDescriptionIsAnErrorNamingItsFile) {
    // Each pair replaces a sound piece of the doll by a broken one: cut-off JSON, a bone that is
    // its own parent, a name used twice, a key later than its movement's end, numbers too large
    // for an int or a float.
    const std::vector<std::pair<std::string, std::string>> damage{
        {"]\n}", ""},
        {"[100, 60]", "[100]"},
        {R"("x": 10)", R"("x": "ten")"},
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("name": "hand")", R"("name": "arm")"},
        {"stick.png", "stone.png"},
        {R"("duration": 1)", R"("duration": 0)"},
        {R"({"arm": [)", R"({"leg": [)"},
        {R"({"t": 0})", R"({"t": 2})"},
        {"smooth", "bouncy"},
        {R"("z": -1)", R"("z": 99999999999999999999)"},
        {R"("z": -1)", R"("z": -2147483649)"},
        {R"("x": 20)", R"("x": 1e300)"},
        {R"("duration": 2)", R"("duration": -1e39)"},
    };
    for (const auto& [sound, broken] : damage) {
        std::string json = doll;
        // Just the first occurrence is replaced. A piece that no longer occurs in the doll makes
        // replace throw out_of_range, so edits to the doll must keep these pieces.
        json.replace(json.find(sound), sound.size(), broken);
        EXPECT_THAT([&] { add("broken.json", json); }, throwsErrorNaming("broken.json")) << broken;
    }
}

}  // namespace
}  // namespace engine
