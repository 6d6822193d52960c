#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sheets, by name. A frame that a sprite shows outlives its sheet's removal.
class FrameCache {
public:
    FrameCache(const Assets& assets, TextureCache& textures) : assets(assets), textures(textures) {}

    /// Does nothing when the sheet is loaded. Throws an `Error` naming a missing or malformed one.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    bool hasSheet(std::string_view file) const { return sheets.contains(file); }
    void clear();

    /// Null when no loaded sheet has that frame.
    FramePtr find(std::string_view name) const;

    /// As `find`, but a missing frame is logged as an error.
    FramePtr get(std::string_view name) const;

private:
    void index(const std::vector<FramePtr>& sheet);

    const Assets& assets;
    TextureCache& textures;
    std::map<std::string, std::vector<FramePtr>, std::less<>> sheets;
    /// The keys are the frames' own names.
    std::unordered_map<std::string_view, FramePtr> frames;
};

}  // namespace engine
