/*
 * Drives the engine from SDL: each pass drains the waiting events, then either shows a frame or
 * sleeps. SDL's mouse, finger, key and window events become the engine's touches, keys and typed
 * text, with points turned to count from the bottom. A frame steps the scene, brings text input in
 * line with the focus, draws, and waits for its deadline. In the background or with the animation
 * stopped, only posted work and the freeing of removed nodes go on between events.
 */
#include "engine/app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Handle.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a stall the scene goes on from where it was, rather than leaping.
constexpr float longestStep = 0.1F;
// Fingers are numbered from 1, so the mouse never shares a touch with one of them.
constexpr int mouseTouch = 0;

class MainLoop {
public:
    MainLoop(Engine& engine, Application& application) : engine(engine), application(application) {
        // Posted work pushes an event, which ends the wait in `sleepUntilEvent`; `handle` ignores
        // the event itself. SDL copies it, so a local one will do.
        engine.services().mainQueue.setWakeUp([] {
            SDL_Event wakeUp{.type = SDL_USEREVENT};
            SDL_PushEvent(&wakeUp);
        });
    }

    // A copy would take the wake-up away from the queue when it is destroyed, while the other loop
    // still needs it.
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop() { engine.services().mainQueue.setWakeUp({}); }

    void run() {
        while (!engine.isQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
            if (isInBackground || !engine.isAnimating()) {
                sleepUntilEvent();
            } else {
                showFrame();
            }
        }
    }

private:
    void showFrame() {
        const auto now = SteadyClock::now();
        // After a stall of 3 seconds the scene advances by 0.1.
        engine.step(std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), longestStep));
        // Comes after the step, which may have moved the focus.
        followFocus();
        engine.render();

        const std::chrono::duration<double> interval(engine.frameInterval());
        // Deadlines follow one another rather than the end of the work: at 60 frames a second, a
        // frame that took 5 ms sleeps for about 12. After one of 40 ms the deadline is moved up to
        // now, so that later frames do not rush to catch up.
        nextFrame =
            std::max(nextFrame + std::chrono::duration_cast<SteadyClock::duration>(interval), SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    void sleepUntilEvent() {
        // No `step` runs while the loop sleeps, so posted work and removed nodes are dealt with
        // here.
        engine.runPosted();
        engine.freeRemovedNodes();
        // The work just run may have asked to quit. A null event leaves what arrived in the queue,
        // for `run` to poll.
        if (!engine.isQuitRequested()) SDL_WaitEvent(nullptr);
        // The time asleep must count neither as time for the scene nor as a missed deadline.
        lastFrame = nextFrame = SteadyClock::now();
    }

    void followFocus() {
        const bool wantsText = engine.focus() != nullptr;
        // SDL is called only on a change, not on every frame.
        if (wantsText == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return engine.requestQuit();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION: return handleMotion(event.motion);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return handleFinger(event.tfinger);
            case SDL_KEYDOWN: return handleKeyDown(event.key.keysym);
            case SDL_KEYUP: return handleKeyUp(event.key.keysym);
            case SDL_TEXTINPUT: return engine.textTyped(event.text.text);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
            default: return;
        }
    }

    void setInBackground(bool isHidden) {
        // Minimising can bring both a minimised and a hidden event; the application hears of the
        // first only.
        if (std::exchange(isInBackground, isHidden) == isHidden) return;
        isHidden ? application.enterBackground() : application.enterForeground();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        // SDL also reports touches as mouse events under this id. `handleFinger` has them already,
        // and they would count twice.
        if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = flipped({event.x, event.y});
        event.state == SDL_PRESSED ? engine.touchBegan(mouseTouch, point) : engine.touchEnded(mouseTouch, point);
    }

    void handleMotion(const SDL_MouseMotionEvent& event) {
        if (event.which != SDL_TOUCH_MOUSEID) engine.touchMoved(mouseTouch, flipped({event.x, event.y}));
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // A device of invalid type has a lower value than a direct one, so its fingers still
        // count.
        if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
        // Keeps the low 16 bits of SDL's wider id, which gives 1 to 65536: finger 0 becomes touch
        // 1.
        const int id = mouseTouch + 1 + static_cast<std::uint16_t>(event.fingerId);
        // Finger positions are fractions of the window: 0.5 across a width of 480 is 240.
        const Vec2 point = flipped({event.x * engine.windowSize().width, event.y * engine.windowSize().height});
        if (event.type == SDL_FINGERDOWN) return engine.touchBegan(id, point);
        event.type == SDL_FINGERUP ? engine.touchEnded(id, point) : engine.touchMoved(id, point);
    }

    void handleKeyDown(const SDL_Keysym& key) {
        if (key.sym == SDLK_BACKSPACE) return engine.editKeyPressed(EditKey::Backspace);
        if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return engine.editKeyPressed(EditKey::Return);
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0 && engine.focus()) paste();
    }

    void handleKeyUp(const SDL_Keysym& key) {
        if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) engine.keyReleased(Key::Back);
    }

    void paste() {
        // The text belongs to the caller, and the handle frees it even if the typing throws.
        if (const Handle<char, SDL_free> text{SDL_GetClipboardText()}) engine.textTyped(text.get());
    }

    /// SDL counts from the top.
    Vec2 flipped(Vec2 point) const { return {point.x, engine.windowSize().height - point.y}; }

    Engine& engine;
    Application& application;
    bool isInBackground = false;
    SteadyClock::time_point lastFrame = SteadyClock::now();
    // Starts from `lastFrame`, which therefore has to be declared before it.
    SteadyClock::time_point nextFrame = lastFrame;
};

}  // namespace

void runMainLoop(Engine& engine, Application& application) {
    if (!engine.launch(application)) throw Error("The game could not be launched");
    // Shows the first picture before any time has passed for the scene.
    engine.render();
    MainLoop(engine, application).run();
}

}  // namespace engine
