#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

class ArchiObjectOpen;

/// The banner that announces an achievement. It dims the screen for five seconds, takes no input and removes itself.
class DialogSuccess : public Sprite {
public:
    void setDialog(const ArchiObjectOpen& achievement);

private:
    void DialogSuccessfinish();
    void onRemoved() override { log::debug("remove DialogSuccess"); }
};

}  // namespace velkandrum
