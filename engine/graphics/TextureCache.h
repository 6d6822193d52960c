#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

/// Shares textures by file name. A texture lives for as long as a frame, a font or a node uses it.
class TextureCache {
public:
    enum class Loading { Ahead, OnDemand };

    explicit TextureCache(const Assets& assets) : assets(assets) {}

    std::shared_ptr<Texture> get(const std::string& file, Size pixelSize, Loading loading = Loading::Ahead);

    /// From now on there is a display, so that decoding ahead is worth while.
    void startLoadingAhead() { loadsAhead = true; }

    /// A texture whose pixels are waiting for the window, or null.
    std::shared_ptr<Texture> nextDecoded() const;

    /// What the living textures take once all of them are uploaded.
    std::size_t totalBytes() const;

private:
    const Assets& assets;
    std::map<std::string, std::weak_ptr<Texture>> textures;
    bool loadsAhead = false;
};

}  // namespace engine
