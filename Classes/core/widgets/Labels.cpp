/*
 * Creates labels in two fonts and fits them to a width. The functions for words and for numbers
 * differ in the `Font` they pass to the shared `add`, which does the placing and styling.
 */
#include "core/widgets/Labels.h"

namespace velkandrum {
namespace {

struct Font {
    std::string_view file;
    float usualScale;
};

constexpr Font wordFont{"font_inapp_button.fnt", 0.8F};
constexpr Font numberFont{"fnt_font_white_33.fnt", 0.5F};

// The anchor is a share of the label's own size. With x at 1 the right edge stays in place, and a
// longer text grows to the left.
Vec2 anchorOf(Align align) {
    switch (align) {
        case Align::Left: return {0, 0.5};
        case Align::Right: return {1, 0.5};
        case Align::Center: break;
    }
    return {0.5, 0.5};
}

Label& add(Node& parent, const Font& font, std::string_view text, Vec2 position, const LabelStyle& style) {
    Label& label = parent.addChild(create<Label>(text, font.file, style.lineWidth), style.z);
    label.setAnchor(anchorOf(style.align));
    label.setPosition(position);
    // A given scale replaces the font's usual one and is not multiplied with it: a number gets 0.5
    // by default, and exactly 0.8 when 0.8 is given.
    label.setScale(style.scale.value_or(font.usualScale));
    label.setColor(style.color);
    return label;
}

}  // namespace

Label& addLabel(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style) {
    return add(parent, wordFont, text, position, style);
}

// The style is taken by value, so that its alignment can be replaced without touching the
// caller's.
Label& addLeftLabel(Node& parent, std::string_view text, Vec2 position, LabelStyle style) {
    style.align = Align::Left;
    return addLabel(parent, text, position, style);
}

Label& addNumber(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style) {
    return add(parent, numberFont, text, position, style);
}

Label& addNumber(Node& parent, int number, Vec2 position, const LabelStyle& style) {
    return addNumber(parent, std::to_string(number), position, style);
}

float shownWidth(const Node& node) {
    return node.contentSize().width * node.scaleX();
}

void shrinkToWidth(Label& label, float room) {
    // The new scale is worked out from the unscaled width. A label 200 wide at scale 0.8 shows
    // 160; for a room of 100 it gets 100 / 200 = 0.5. An empty label of width 0 fails the test for
    // any room from 0 up, so nothing is divided by zero.
    if (shownWidth(label) > room) label.setScale(room / label.contentSize().width);
}

}  // namespace velkandrum
