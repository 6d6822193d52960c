/*
 * Loads figure descriptions together with the sheets that hold their frames, keeps them by file
 * name so that none is read twice, and finds them by the figure's own name.
 */
#include "engine/figure/FigureLibrary.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/figure/FigureDescription.h"
#include "engine/graphics/FrameCache.h"
#include "engine/system/Assets.h"

namespace engine {

void FigureLibrary::add(std::string_view picture, std::string_view sheet, std::string_view descriptionFile) {
    if (byFile.contains(descriptionFile)) return;

    frames.addSheet(sheet);
    const auto ownFrame = [&](const std::string& name) {
        FramePtr frame = frames.find(name);
        if (!frame || frame->texture->file() != picture) throw Error(fmt::format("{} has no frame {}", picture, name));
        return frame;
    };
    auto description = FigureDescription::parse(assets.read(descriptionFile), descriptionFile, ownFrame);
    // Reached only after parsing succeeds, so a malformed file stays unregistered and can be added
    // again.
    byFile.emplace(descriptionFile, std::make_shared<FigureDescription>(std::move(description)));
}

std::shared_ptr<const FigureDescription> FigureLibrary::find(std::string_view name) const {
    // Of two figures with one name, the one whose file name sorts first wins.
    for (const auto& [file, description] : byFile) {
        if (description->name == name) return description;
    }
    return nullptr;
}

}  // namespace engine
