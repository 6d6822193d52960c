#pragma once

#include "engine/graphics/Window.h"

namespace engine {

/// The game, as the engine sees it. It reaches the engine through `Engine::current`.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window exists.
    virtual SurfaceAttributes surfaceAttributes() const = 0;

    /// Opens the window and fills the scene. False ends the program.
    virtual bool launch() = 0;

    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
