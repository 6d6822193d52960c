/*
 * Turns a picture file into pixels, on a worker thread or when they are asked for, without keeping
 * them.
 */
#include "engine/graphics/Texture.h"

#include <utility>

#include "engine/system/Assets.h"

namespace engine {

Texture::Texture(const Assets& assets, std::string file, Size pixelSize)
    : assets(&assets), fileName(std::move(file)), size(pixelSize) {}

Texture::Texture(Image image) : size(image.width, image.height), drawnImage(std::move(image)), hasStarted(true) {}

TextureArea Texture::area(const Rect& pixels) const {
    // In a 256 by 128 texture, 64 by 64 pixels at (64, 32) give 0.25, 0.25, 0.5 and 0.75.
    const auto [x, y] = pixels.origin;
    return {x / size.width, y / size.height, (x + pixels.size.width) / size.width,
            (y + pixels.size.height) / size.height};
}

void Texture::startDecoding() {
    if (std::exchange(hasStarted, true)) return;
    // The worker uses `this`. `decoding` is the last member, so it is destroyed first, and its
    // destructor waits for the worker.
    decoding = std::async(std::launch::async, [this] { return decode(); });
}

bool Texture::isDecoded() const {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Image Texture::takeImage() {
    hasStarted = true;
    // This empties the future and rethrows what the worker threw; a later call decodes the file
    // again.
    if (decoding.valid()) return decoding.get();
    return assets ? decode() : drawnImage;
}

Image Texture::decode() const {
    Image image = Image::decode(assets->read(fileName), fileName);
    image.bleedEdges();
    return image;
}

}  // namespace engine
