#pragma once

#include <optional>
#include <string_view>

#include "core/EngineNames.h"
#include "core/widgets/Colors.h"

namespace velkandrum {

/// Which point of a label stands at its position. It stays there when the text changes.
enum class Align { Center, Left, Right };

struct LabelStyle {
    /// 0.8 for words and 0.5 for numbers, unless given.
    std::optional<float> scale{};
    Color color{};
    Align align = Align::Center;
    /// Where lines wrap, before scaling; 0 for never.
    float lineWidth = 0;
    int z = 100;
};

/// Adds a label in the font for words.
Label& addLabel(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style = {});

/// As `addLabel`, with the left edge at `position`.
Label& addLeftLabel(Node& parent, std::string_view text, Vec2 position, LabelStyle style = {});

/// Adds a label in the larger font for numbers.
Label& addNumber(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style = {});
Label& addNumber(Node& parent, int number, Vec2 position, const LabelStyle& style = {});

/// The width of a label or picture at its scale.
float shownWidth(const Node& node);

/// Scales a label further down if it is wider than `room`.
void shrinkToWidth(Label& label, float room);

}  // namespace velkandrum
