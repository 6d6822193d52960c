/*
 * Hands out one shared texture per file for as long as somebody holds it. The map keeps weak
 * pointers, so an entry outlives its texture and is filled again on the next request.
 */
#include "engine/graphics/TextureCache.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& file, Size pixelSize, Loading loading) {
    std::weak_ptr<Texture>& entry = textures[file];
    std::shared_ptr<Texture> texture = entry.lock();
    // `pixelSize` counts only here; a living texture keeps the size it was made with.
    if (!texture) entry = texture = std::make_shared<Texture>(assets, file, pixelSize);
    if (loadsAhead && loading == Loading::Ahead) texture->startDecoding();
    return texture;
}

std::shared_ptr<Texture> TextureCache::nextDecoded() const {
    for (const auto& [file, entry] : textures) {
        if (auto texture = entry.lock(); texture && texture->isDecoded()) return texture;
    }
    return nullptr;
}

std::size_t TextureCache::totalBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, entry] : textures) {
        if (const auto texture = entry.lock()) bytes += texture->bytes();
    }
    return bytes;
}

}  // namespace engine
