#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// A left-aligned label and the small picture that trails it. The picture is hidden until there is a text.
class AmountLine {
public:
    /// Adds the picture beside the label, at the height `iconY`.
    AmountLine(Label& label, std::string_view iconFrame, float iconY);

    void show(std::string_view text, Color color = {});

private:
    Label& label;
    Sprite& icon;
};

}  // namespace velkandrum
