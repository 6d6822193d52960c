#pragma once

#include <filesystem>

#include "engine/app/Application.h"

namespace velkandrum {

class GameControl;

struct LaunchOptions {
    /// The card gateway's settings, in place of those that the build ships; empty for none.
    std::filesystem::path gatewayFile{};
};

/// The application object: answers the engine's start-up, background and foreground events.
class AppDelegate : public engine::Application {
public:
    explicit AppDelegate(LaunchOptions options = {}) : options(std::move(options)) {}

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Null before the launch.
    static GameControl* root();

    // What the Java side reports, once it has reached the main thread. Without a root they do nothing.
    static void reportPurchase(int pack);
    static void reportSocial(int value);

private:
    LaunchOptions options;
};

}  // namespace velkandrum
