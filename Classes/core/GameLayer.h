#pragma once

#include <array>

#include "core/Figures.h"
#include "core/GameplayDelegate.h"
#include "engine/scene/Layer.h"

namespace velkandrum {

/// The base of the screens and of the root.
class GameLayer : public engine::Layer {
public:
    /// The figures of pets 1 to 5.
    static constexpr std::array<std::string_view, 5> petFigures{"H_10002", "H_20002", "H_30002", "H_40002", "H_50002"};

    /// The figure of pet `type`, not yet added anywhere; with `kind` 0 or an unknown pet, the last one's.
    /// It loops "stand", and goes back to its idle loop after any movement that does not loop.
    static std::shared_ptr<Figure> getAnimation(int kind, int type, float x, float y);

    virtual Size getScreenSize() const { return screenSize; }
    virtual void setScreenSize(Size size) { screenSize = size; }

    void setDelegate(GameplayDelegate& root) { delegate = &root; }

protected:
    void init() override;

    PlayerClass* player = nullptr;
    /// Null in the root itself.
    GameplayDelegate* delegate = nullptr;

private:
    static void onMovementEvent(Figure& figure, engine::MovementEvent event, std::string_view movementName);

    Size screenSize;
};

}  // namespace velkandrum
