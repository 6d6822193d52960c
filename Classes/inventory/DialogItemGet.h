#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// The pop-up for a good received: its icon and amount wait a moment, fly to the corner and remove themselves.
class DialogItemGet : public Sprite {
public:
    /// Pop-up `index`, from 1, of a batch of `count`, as a child of the root, which is scaled by `rootScale`.
    void setDialog(int goodId, int amount, int index, int count, Vec2 rootScale);

private:
    void DialogItemGetstep();
    void DialogItemGetfinish();
    void onRemoved() override { log::debug("remove DialogItemGet"); }
};

}  // namespace velkandrum
