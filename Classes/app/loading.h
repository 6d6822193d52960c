#pragma once

#include "core/GameLayer.h"

namespace velkandrum {

class RuneClass;

/// The first screen. It warms the caches up and reads the saves, one step for each move of its bar, and then hands
/// over to the start menu.
class loading final : public GameLayer {
public:
    /// Builds the screen and runs the first step.
    void setPlayer(PlayerClass& state);

private:
    void init() override;
    void onRemoved() override;

    void stepLoading();
    void warmUp();
    static void iniAni();
    void loadPlayerName();
    void iniPlayer();
    void updatefinish();

    Node* splash = nullptr;
    RuneClass* bar = nullptr;
    /// The step that runs next.
    int step = 0;
};

}  // namespace velkandrum
