/*
 * Drives the main loop with events that the tests push into SDL's own queue, then compares the
 * order in which things were logged. Since runMainLoop blocks, each test schedules its input on
 * the scene beforehand and must also arrange the end of the loop, by SDL_QUIT or requestQuit, or
 * it would hang. The fixture is itself the Application handed to the loop, so its background and
 * foreground hooks stop and start the engine's animation.
 */
#include <thread>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/MainLoop.h"
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class MainLoops : public SceneFixture, public Application {
protected:
    SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override { return true; }

    void enterBackground() override {
        engine.stopAnimation();
        events.emplace_back("background");
    }

    void enterForeground() override {
        engine.startAnimation();
        events.emplace_back("foreground");
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = id;
        push(event);
    }

    static void pushClick(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.type = type};
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            push(event);
        }
    }
};

TEST_F(MainLoops, TheMouseIsAFingerEscapeIsBackAndClosingEndsTheLoop) {
    addListener(scene, "screen");
    addButton(scene, "clicked", {50, 20});
    scene.scheduleOnce(0, [] {
        // SDL counts y from the top of the window, the scene from the bottom: in a window 300
        // high, 280 here is the button's 20.
        pushClick(50, 280);
        SDL_Event escape{.type = SDL_KEYUP};
        escape.key.keysym.sym = SDLK_ESCAPE;
        push(escape);
        push({.type = SDL_QUIT});
    });
    runMainLoop(engine, *this);
    EXPECT_THAT(events, ElementsAre("clicked", "screen back"));
}

TEST_F(MainLoops, WhileMinimisedOnlyPostedWorkRuns) {
    // Declared outside the callback because a jthread joins when it is destroyed: inside, the
    // callback would wait for the post before the loop could see the minimise event.
    std::jthread poster;
    scene.scheduleOnce(0, [&] {
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // The minimise event is still in the queue here. Once it stops the animation, this timer
        // has to wait for the restore, so "timer" comes last.
        scene.scheduleOnce(0, [&] {
            events.emplace_back("timer");
            engine.requestQuit();
        });
        poster = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            outside.mainQueue.post([&] {
                events.emplace_back("posted");
                pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            });
        });
    });
    runMainLoop(engine, *this);
    EXPECT_THAT(events, ElementsAre("background", "posted", "foreground", "timer"));
}

TEST(Engines, RemovalHooksCanUseTheEngineThatIsEnding) {
    struct Saver : Node {
        void onRemoved() override { services().folder.replace("save", "kept"); }
    };
    fakes::FakeServices outside;
    Engine(outside.services(), {400, 300}).scene().addChild(create<Saver>());
    EXPECT_EQ(outside.saves.read("save"), "kept");
}

}  // namespace
}  // namespace engine
