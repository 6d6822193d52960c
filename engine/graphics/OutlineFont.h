#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Forward.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A TrueType font, for text that the player types.
class OutlineFont {
public:
    /// Reads the asset "fonts/<name>.ttf". Throws an `Error` naming it when it is missing or malformed.
    OutlineFont(const Assets& assets, std::string_view name);
    ~OutlineFont();

    /// One line in white, as tall as the font's lines. A text that has no width gives an empty image.
    Image render(const std::string& text, int pixelSize);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine
