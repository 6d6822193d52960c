/*
 * Lays out its text when that changes, and only places the finished letters when drawn.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Resources.h"

namespace engine {

Label::Label(std::string_view text, std::string_view fontFile, float lineWidth)
    : font(resources().fonts.get(fontFile)), shownText(text), wrapWidth(lineWidth) {
    setAnchor({0.5, 0.5});
    layOut();
}

void Label::setText(std::string_view text) {
    // The same text keeps its layout.
    if (text == shownText) return;
    shownText = text;
    layOut();
}

void Label::layOut() {
    layout = font->layOut(shownText, wrapWidth);
    setContentSize(layout.size);
}

void Label::draw(DrawList& list, const Transform& toWindow) {
    // Outlines and accents reach a little beyond the content box.
    const float margin = font->lineHeight();
    // A layout of 100 by 20 with a line height of 20 gives 140 by 60 from (-20, -20).
    const Rect reach{{-margin, -margin}, {layout.size.width + 2 * margin, layout.size.height + 2 * margin}};
    if (!toWindow.bounds(reach).overlaps(list.visibleRect())) return;

    for (const auto& [rect, area] : layout.letters) list.add(font->texture(), area, rect, toWindow, tint());
}

}  // namespace engine
