#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// A label and the small picture that trails it. The picture is hidden while there is no text.
class AmountLine {
public:
    /// Adds the picture beside the label, at the height `iconY`, with its centre `gap` beyond the end of the text.
    AmountLine(Label& label, std::string_view iconFrame, float iconY, float gap = 20);

    void show(std::string_view text, Color color = {});

private:
    Label& label;
    Sprite& icon;
    float gap;
};

}  // namespace velkandrum
