#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/app/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "tests/support/Fakes.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ')';
}

/// An engine with a 400 x 300 window, and one page of pictures at two pixels a unit:
/// "red", "green" and "blue" are 20 x 20; "halves" is 40 x 20, red on the left and green on the right;
/// "corner" is 40 x 40 and clear but for its blue top right quarter.
/// "font.fnt" has lines of 20, and "a", "ă", "?" and the space, each 10 wide; "aă" is kerned by -2.
class SceneFixture : public testing::Test {
protected:
    static constexpr Color black{0, 0, 0};
    static constexpr Color red{255, 0, 0};
    static constexpr Color green{0, 255, 0};
    static constexpr Color blue{0, 0, 255};

    /// Writes its touches, keys and removal into `events`.
    struct Listener : Layer {
        Listener(std::vector<std::string>& events, std::string name) : events(events), name(std::move(name)) {
            setTouchEnabled(true);
            setKeypadEnabled(true);
        }

        void onTouchesBegan(std::span<const Touch>) override { events.push_back(name + " began"); }
        void onTouchesEnded(std::span<const Touch>) override { events.push_back(name + " ended"); }
        void onTouchesCancelled(std::span<const Touch>) override { events.push_back(name + " cancelled"); }
        void onKeyReleased(Key) override { events.push_back(name + " back"); }
        void onRemoved() override { events.push_back(name + " removed"); }

        std::vector<std::string>& events;
        std::string name;
    };

    SceneFixture();

    Listener& addListener(Node& parent, const std::string& name, int z = 0);

    /// A red button in a menu of its own, which writes `name` into `events`.
    MenuItem& addButton(Node& parent, const std::string& name, Vec2 position, int z = 0);

    Action note(const std::string& event);

    /// Steps frames of a sixtieth of a second.
    void wait(float seconds);
    void tap(Vec2 point);

    /// The rendered colours at window points.
    std::vector<Color> colorsAt(const std::vector<Vec2>& points);

    std::vector<std::string> events;
    fakes::FakeServices outside;
    Engine engine{outside.services(), {400, 300}};
    Node& scene = engine.scene();
};

}  // namespace engine
