#pragma once

#include "engine/Forward.h"

namespace engine {

/// Launches the application, then feeds the engine input and time and draws it, until the window is closed or
/// `Engine::requestQuit` is called. While the window is minimised it sleeps, and wakes only for posted work.
/// Throws an `Error` when there is no display or the launch fails.
void runMainLoop(Engine& engine, Application& application);

}  // namespace engine
