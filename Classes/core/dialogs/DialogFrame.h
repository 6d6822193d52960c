#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace velkandrum {

/// The outside of a dialog: its panel, how that moves, and where the title plate and close button stand on it.
struct DialogFrame {
    std::string_view panel;
    engine::Vec2 title;
    engine::Vec2 closeButton;
    /// The height that the panel passes on its way up and down. A sheet has none: it slides straight.
    std::optional<float> overshoot{};
    float restHeight = 240;
    bool dimsScreen = true;

    static const DialogFrame small;
    static const DialogFrame tall;
    static const DialogFrame large;
    /// Rises from the bottom of the screen.
    static const DialogFrame sheet;

    constexpr DialogFrame withPanel(std::string_view picture) const { return with(&DialogFrame::panel, picture); }
    constexpr DialogFrame titledAt(engine::Vec2 position) const { return with(&DialogFrame::title, position); }
    constexpr DialogFrame restingAt(float height) const { return with(&DialogFrame::restHeight, height); }
    constexpr DialogFrame undimmed() const { return with(&DialogFrame::dimsScreen, false); }

private:
    template <class Value>
    constexpr DialogFrame with(Value DialogFrame::*member, Value value) const {
        DialogFrame changed = *this;
        changed.*member = value;
        return changed;
    }
};

inline constexpr DialogFrame DialogFrame::small{"formview2.png", {100, 250}, {366, 222}, 300};
inline constexpr DialogFrame DialogFrame::tall{"formview4.png", {100, 420}, {366, 392}, 300};
inline constexpr DialogFrame DialogFrame::large{"formview.png", {100, 420}, {650, 391}, 340};
inline constexpr DialogFrame DialogFrame::sheet{"formviewbottom.png", {100, 250}, {751, 222}, std::nullopt, 24};

}  // namespace velkandrum
