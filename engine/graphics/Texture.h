#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A part of a texture, in fractions of its size from its top left. Swapping two sides mirrors the picture.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// A picture to draw from. Its file is not read before a window needs it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(const Assets& assets, std::string file, Size pixelSize);
    explicit Texture(Image image);

    const std::string& file() const { return fileName; }
    Size pixelSize() const { return size; }
    std::size_t bytes() const { return static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel); }

    /// `pixels` counts from the top left, y down.
    TextureArea area(const Rect& pixels) const;

    /// Decodes the file on a worker thread. Only the first call does anything.
    void startDecoding();

    /// Whether the worker has finished and its result has not been taken yet.
    bool isDecoded() const;

    /// The pixels: the worker's, or decoded now. Throws an `Error` naming a missing or malformed file.
    Image takeImage();

private:
    Image decode() const;

    const Assets* assets = nullptr;
    std::string fileName;
    Size size;
    Image drawnImage;
    bool hasStarted = false;
    std::future<Image> decoding;
};

}  // namespace engine
