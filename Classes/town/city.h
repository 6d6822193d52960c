#pragma once

#include "core/GameLayer.h"

namespace velkandrum {

/// The town screen.
class city final : public GameLayer {
public:
    void setPlayer(PlayerClass& state);
    void updateRechage(int /*value*/) {}
    void updateFacebook(int /*value*/) {}
};

}  // namespace velkandrum
