#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// A level's boss warning.
class ControlTipPlay {
public:
    /// The first call bounces the warning in on `node`, where it stays four seconds. Later calls do nothing.
    void addBossControl(Node& node);

private:
    static void effDisplay(Sprite& warning);

    bool isshow = false;
};

}  // namespace velkandrum
