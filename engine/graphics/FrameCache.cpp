/*
 * Loads sprite sheets written as XML property lists and finds their frames by name. addSheet has a
 * short-lived SheetReader parse the file, get the texture and build the frames, then stores them
 * by sheet and indexes them by name. Among sheets that share a frame name, the one indexed last
 * shows. removeSheet has to rebuild the index, since it holds one frame for each name.
 */
#include "engine/graphics/FrameCache.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/system/Assets.h"

namespace engine {
namespace {

/// Reads one sheet's property list.
class SheetReader {
public:
    SheetReader(const Assets& assets, std::string_view file) : file(file) {
        const std::string text = assets.read(file);
        // load_buffer copies the text, so the document may outlive the local string.
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) fail(result.description());
    }

    std::vector<FramePtr> readFrames(TextureCache& textures) const {
        const pugi::xml_node top = document.child("plist").child("dict");
        const pugi::xml_node metadata = require(top, "metadata");
        const std::shared_ptr<Texture> texture = readTexture(metadata, textures);
        const float density = readDensity(metadata, 1);

        std::vector<FramePtr> frames;
        // A property list dict alternates keys and values, so the node after each key is that
        // frame's dict.
        for (const pugi::xml_node key : require(top, "frames").children("key")) {
            frames.push_back(readFrame(key.child_value(), key.next_sibling(), texture, density));
        }
        return frames;
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw Error(fmt::format("Malformed sheet {}: {}", file, reason));
    }

    static pugi::xml_node find(pugi::xml_node dict, std::string_view name) {
        const auto isThatKey = [name](pugi::xml_node node) {
            return node.name() == std::string_view("key") && node.child_value() == name;
        };
        // The value is the node after its key. A missing key gives a null node, which tests as
        // false and has an empty name.
        return dict.find_child(isThatKey).next_sibling();
    }

    pugi::xml_node require(pugi::xml_node dict, std::string_view name) const {
        const pugi::xml_node value = find(dict, name);
        if (!value) fail(fmt::format("no \"{}\"", name));
        return value;
    }

    /// Reads such as "{{1,2},{3,4}}".
    template <std::size_t Count>
    std::array<float, Count> readNumbers(pugi::xml_node dict, std::string_view name) const {
        std::string_view text = require(dict, name).child_value();
        std::array<float, Count> numbers{};
        for (float& number : numbers) {
            // Skips braces, commas and spaces, so "{{1,2},{3,4}}" yields 1, 2, 3, 4 and a bare "2"
            // works too. When numbers run out the text is empty, from_chars reports an error and
            // the sheet is refused.
            text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc{} || !std::isfinite(number) || number < 0) fail(fmt::format("bad \"{}\"", name));
            text.remove_prefix(end - text.data());
        }
        return numbers;
    }

    float readDensity(pugi::xml_node dict, float fallback) const {
        const float density = find(dict, "density") ? readNumbers<1>(dict, "density")[0] : fallback;
        // Sizes are divided by the density; negative ones were already refused by readNumbers.
        if (density == 0) fail("a density of 0");
        return density;
    }

    std::shared_ptr<Texture> readTexture(pugi::xml_node metadata, TextureCache& textures) const {
        const auto [width, height] = readNumbers<2>(metadata, "size");
        if (width == 0 || height == 0) fail("an empty picture");
        // A property list writes a truth value as an element, so its name is compared, not its
        // text. Without the key the name is empty and the picture loads ahead.
        const bool isOnDemand = find(metadata, "onDemand").name() == std::string_view("true");
        return textures.get(Assets::besides(file, require(metadata, "textureFileName").child_value()), {width, height},
                            isOnDemand ? TextureCache::Loading::OnDemand : TextureCache::Loading::Ahead);
    }

    FramePtr readFrame(const char* name, pugi::xml_node dict, const std::shared_ptr<Texture>& texture,
                       float sheetDensity) const {
        const auto [x, y, width, height] = readNumbers<4>(dict, "frame");
        const auto [fullWidth, fullHeight] = readNumbers<2>(dict, "sourceSize");
        const auto [left, top, trimmedWidth, trimmedHeight] = readNumbers<4>(dict, "sourceColorRect");
        // A frame's own density takes precedence over the sheet's.
        const float density = readDensity(dict, sheetDensity);
        if (x + width > texture->pixelSize().width || y + height > texture->pixelSize().height) {
            fail(fmt::format("{} lies outside the picture", name));
        }
        // The texture area stays in pixels, while the sizes become canvas units. The sheet gives
        // the trimmed box from the top, and here it is placed from the bottom: a full height of
        // 100, a top of 10 and a trimmed height of 60 leave 30 pixels below, or 15 units at
        // density 2.
        return std::make_shared<SpriteFrame>(SpriteFrame{
            .name = name,
            .texture = texture,
            .area = texture->area({{x, y}, {width, height}}),
            .size = {fullWidth / density, fullHeight / density},
            .trimmed = {Vec2{left, fullHeight - top - trimmedHeight} / density,
                        {trimmedWidth / density, trimmedHeight / density}},
        });
    }

    std::string_view file;
    pugi::xml_document document;
};

}  // namespace

void FrameCache::addSheet(std::string_view file) {
    if (hasSheet(file)) return;
    // The sheet is read completely before anything is stored, so a malformed one leaves the cache
    // as it was.
    index(sheets.emplace(file, SheetReader(assets, file).readFrames(textures)).first->second);
}

void FrameCache::removeSheet(std::string_view file) {
    const auto removed = sheets.find(file);
    if (removed == sheets.end()) return;
    sheets.erase(removed);

    // Another sheet may have a frame of the same name, which now shows again.
    frames.clear();
    // If two remaining sheets share a frame name, the one visited later wins, which need not be
    // the one added later.
    for (const auto& [name, sheet] : sheets) index(sheet);
}

void FrameCache::clear() {
    frames.clear();
    sheets.clear();
}

// Returns null without logging, for callers that report a missing frame themselves, as
// FigureLibrary does; get logs it.
FramePtr FrameCache::find(std::string_view name) const {
    const auto entry = frames.find(name);
    return entry == frames.end() ? nullptr : entry->second;
}

FramePtr FrameCache::get(std::string_view name) const {
    FramePtr frame = find(name);
    if (!frame) log::error("No loaded sheet has the frame %s", name);
    return frame;
}

void FrameCache::index(const std::vector<FramePtr>& sheet) {
    for (const FramePtr& frame : sheet) {
        // emplace leaves an existing entry alone, so the old one must go first for the newer frame
        // to show.
        frames.erase(frame->name);
        frames.emplace(frame->name, frame);
    }
}

}  // namespace engine
