/*
 * Ties the scene to the window, the caches and the outside services, and makes itself reachable as
 * the current engine while it lives. A frame is `step`, which lets time pass, and then `render`,
 * which rebuilds the draw list and presents it. Both drawing paths go through `drawOnWindow`,
 * which makes an offscreen window if none was opened.
 */
#include "engine/app/Engine.h"

#include "engine/app/Application.h"
#include "engine/base/Error.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(const Services& services, Size windowSize, Display display)
    : outside(services),
      size(windowSize),
      display(display),
      textures(services.assets),
      frames(services.assets, textures) {
    currentEngine = this;
    lendResources(&lent);
    scene().setContentSize(windowSize);
    if (display == Display::Screen) textures.startLoadingAhead();
}

Engine::~Engine() {
    // Goes first, while `current` and the lent resources still work for the nodes being removed.
    clearScene();
    lendResources(nullptr);
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw Error("There is no engine");
    return *currentEngine;
}

bool Engine::launch(Application& application) {
    attributes = application.surfaceAttributes();
    return application.launch();
}

void Engine::openWindow(std::string newTitle) {
    if (hasWindow()) return;
    // Without a screen only the title is kept: `hasWindow` turns true while `window` stays null.
    if (display == Display::Screen)
        surface = std::make_unique<Window>(Window::Kind::OnScreen, newTitle, size, attributes);
    // Set last, so that a window that fails to open leaves `hasWindow` false.
    title = std::move(newTitle);
}

void Engine::stopAnimation() {
    animates = false;
    cancelAllTouches();
}

void Engine::step(float seconds) {
    // Lives to the end of the function, so that the freeing of nodes still falls into the same
    // change.
    const WritableFolder::Change change(outside.folder);
    outside.mainQueue.runPending();
    if (animates) advance(seconds);
    freeRemovedNodes();
}

void Engine::runPosted() {
    const WritableFolder::Change change(outside.folder);
    outside.mainQueue.runPending();
}

const DrawList& Engine::buildDrawList() {
    drawList.reset(size);
    drawScene(drawList);
    return drawList;
}

void Engine::render() {
    Window& target = drawOnWindow();
    target.present();
    // One a frame, so that a loading screen stays smooth.
    if (const auto texture = textures.nextDecoded()) target.upload(*texture);
}

Image Engine::screenshot() {
    return drawOnWindow().readPixels();
}

Window& Engine::drawOnWindow() {
    if (!surface) surface = std::make_unique<Window>(Window::Kind::Offscreen, windowTitle(), size, attributes);
    surface->draw(buildDrawList(), clearColor);
    return *surface;
}

void Engine::requestQuit() {
    // Set before the post, so that the loop it wakes already finds the flag.
    quits = true;
    // Posting wakes a sleeping main loop.
    outside.mainQueue.post([] {});
}

const Services& services() {
    return Engine::current().services();
}

Size windowSize() {
    return Engine::current().windowSize();
}

FrameCache& frameCache() {
    return Engine::current().frameCache();
}

}  // namespace engine
