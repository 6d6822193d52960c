#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

/// UTF-8 text in a bitmap font, its lines aligned left. It is anchored at its centre and as large as its text.
class Label : public Node {
public:
    /// Throws an `Error` naming a missing or malformed font.
    Label(std::string_view text, std::string_view fontFile, float lineWidth = 0);

    const std::string& text() const { return shownText; }
    void setText(std::string_view text);

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    void layOut();

    std::shared_ptr<const BitmapFont> font;
    std::string shownText;
    float wrapWidth;
    BitmapFont::Layout layout;
};

}  // namespace engine
