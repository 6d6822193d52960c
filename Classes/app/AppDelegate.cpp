#include "app/AppDelegate.h"

#include "app/GameControl.h"
#include "core/state/GatewayFile.h"
#include "engine/app/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace velkandrum {
namespace {

using engine::Engine;

constexpr int rootTag = 0;

/// The town's opening zoom shows what lies behind the map.
constexpr Color grass{140, 205, 78};

/// Settings that cannot be used leave the game without card top-ups, as if it had none; all else plays.
std::optional<GatewaySettings> usableGatewaySettings(const std::filesystem::path& file, const engine::Assets& assets) {
    try {
        return readGatewaySettings(file, assets);
    } catch (const engine::Error& error) {
        engine::log::error("%s. No card can be charged", error.what());
        return std::nullopt;
    }
}

}  // namespace

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::launch() {
    Engine& engine = Engine::current();
    std::optional<GatewaySettings> gateway = usableGatewaySettings(options.gatewayFile, engine.services().assets);

    if (!engine.hasWindow()) engine.openWindow("velkandrum5");
    engine.setFrameInterval(1.0 / 60);
    engine.setClearColor(grass);
    engine.scene().addChild(create<GameControl>(), 0, rootTag).state().gateway = std::move(gateway);
    return true;
}

void AppDelegate::enterBackground() {
    Engine::current().stopAnimation();
    engine::services().audio.pauseMusic();

    // A phone may end the program from here without another word.
    if (GameControl* control = root()) control->saveTown();
}

void AppDelegate::enterForeground() {
    Engine::current().startAnimation();
    engine::services().audio.resumeMusic();
}

GameControl* AppDelegate::root() {
    return Engine::current().scene().childByTag<GameControl>(rootTag);
}

void AppDelegate::reportPurchase(int pack) {
    if (GameControl* control = root()) control->whenLoaded([=] { control->updateRechage(pack); });
}

void AppDelegate::reportSocial(int value) {
    if (GameControl* control = root()) control->whenLoaded([=] { control->updateFacebook(value); });
}

}  // namespace velkandrum
