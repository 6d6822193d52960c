#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/figure/FigureLibrary.h"
#include "engine/graphics/BitmapFont.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Window.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/system/Services.h"

namespace engine {

/// The stage with all that it needs: the outside world, the caches and the window. There is one at a time.
/// `scene`, `touchBegan`, `keyReleased`, `textTyped` and the other input come from `Stage`.
class Engine : public Stage {
public:
    /// With `None` nothing is opened, decoded or drawn until somebody asks for a screenshot.
    enum class Display { None, Screen };

    Engine(const Services& services, Size windowSize, Display display = Display::None);

    /// Removes what is in the scene; the hooks and destructors can still use the engine and its services.
    ~Engine();

    static Engine& current();

    const Services& services() const { return outside; }
    Size windowSize() const { return size; }
    FrameCache& frameCache() { return frames; }
    TextureCache& textureCache() { return textures; }
    FigureLibrary& figureLibrary() { return figures; }

    /// Read once and kept. Throws an `Error` naming a missing or malformed file.
    std::shared_ptr<const BitmapFont> font(std::string_view file) { return fonts.get(file); }

    /// Takes the application's surface attributes and launches it.
    bool launch(Application& application);

    /// Throws an `Error` when a screen is wanted and there is none.
    void openWindow(std::string newTitle);
    bool hasWindow() const { return title.has_value(); }
    std::string windowTitle() const { return title.value_or(""); }

    /// Null until something has to be drawn.
    Window* window() const { return surface.get(); }

    void setClearColor(Color color) { clearColor = color; }

    /// In seconds.
    double frameInterval() const { return secondsPerFrame; }
    void setFrameInterval(double seconds) { secondsPerFrame = seconds; }

    /// While stopped, no time passes for the scene and nothing is drawn. Stopping cancels the touches under way.
    void stopAnimation();
    void startAnimation() { animates = true; }
    bool isAnimating() const { return animates; }

    /// One frame without its drawing: posted work, then actions and timers, then the freeing of removed nodes.
    /// What the frame writes to the writable folder is committed at its end, as one change.
    void step(float seconds);

    /// Posted work, committed as one change.
    void runPosted();

    // Input, each event committed as one change.
    void touchBegan(int id, Vec2 point) { asOneChange(&Stage::touchBegan, id, point); }
    void touchMoved(int id, Vec2 point) { asOneChange(&Stage::touchMoved, id, point); }
    void touchEnded(int id, Vec2 point) { asOneChange(&Stage::touchEnded, id, point); }
    void keyReleased(Key key) { asOneChange(&Stage::keyReleased, key); }
    void textTyped(std::string_view text) { asOneChange(&Stage::textTyped, text); }
    void editKeyPressed(EditKey key) { asOneChange(&Stage::editKeyPressed, key); }

    /// Valid until the scene changes.
    const DrawList& buildDrawList();

    /// Draws the scene and shows it. Without a window this and `screenshot` make one off screen.
    void render();
    Image screenshot();

    /// Ends the main loop after the frame under way. Any thread may ask.
    void requestQuit();
    bool isQuitRequested() const { return quits; }

private:
    Window& drawOnWindow();

    template <class... Parameters, class... Arguments>
    void asOneChange(void (Stage::*handle)(Parameters...), Arguments... arguments) {
        const WritableFolder::Change change(outside.folder);
        (this->*handle)(arguments...);
    }

    Services outside;
    Size size;
    Display display;
    TextureCache textures;
    FrameCache frames;
    FigureLibrary figures{outside.assets, frames};
    FontCache fonts{outside.assets, textures};
    Resources lent{outside.assets, textures, frames, fonts, figures, size};
    DrawList drawList;

    SurfaceAttributes attributes;
    std::optional<std::string> title;
    std::unique_ptr<Window> surface;
    Color clearColor{0, 0, 0};
    double secondsPerFrame = 1.0 / 60;
    bool animates = true;
    std::atomic<bool> quits = false;
};

/// Short for the same calls on `Engine::current()`.
const Services& services();
Size windowSize();
FrameCache& frameCache();

}  // namespace engine
