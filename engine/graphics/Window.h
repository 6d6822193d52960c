#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Bits a pixel. Where the display has no such surface, its default one is used.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// A window of a fixed size and the textures uploaded to it.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws an `Error` when there is no display.
    Window(Kind kind, const std::string& title, Size size, const SurfaceAttributes& attributes);
    ~Window();

    /// Makes the texture ready for drawing, unless it is.
    void upload(Texture& texture);

    /// Draws on the back buffer, and frees the uploads of textures that are gone.
    void draw(const DrawList& list, Color background);

    /// What `draw` left on the back buffer.
    Image readPixels() const;
    void present();

    std::size_t uploadedBytes() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace engine
