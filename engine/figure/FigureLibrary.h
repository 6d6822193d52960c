#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Forward.h"

namespace engine {

/// The registered figure descriptions, under the names that their files give them.
class FigureLibrary {
public:
    FigureLibrary(const Assets& assets, FrameCache& frames) : assets(assets), frames(frames) {}

    /// Does nothing when that description file is registered. Throws an `Error` naming a missing or malformed file.
    void add(std::string_view picture, std::string_view sheet, std::string_view descriptionFile);

    /// Null when no registered file describes a figure of that name.
    std::shared_ptr<const FigureDescription> find(std::string_view name) const;

private:
    const Assets& assets;
    FrameCache& frames;
    std::map<std::string, std::shared_ptr<const FigureDescription>, std::less<>> byFile;
};

}  // namespace engine
