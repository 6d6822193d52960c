/*
 * Reads whole assets by joining their names to one folder, and resolves the names by which assets
 * refer to each other.
 */
#include "engine/system/Assets.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/system/File.h"

namespace engine {

Assets::Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

std::string Assets::read(std::string_view name) const {
    try {
        return File::open(folder / name).readAll();
    } catch (const std::system_error& failure) {
        throw Error(fmt::format("Cannot read the asset {}: {}", name, failure.code().message()));
    }
}

std::optional<std::string> Assets::tryRead(std::string_view name) const {
    try {
        return read(name);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Assets::besides(std::string_view owner, std::string_view file) {
    // The owner `ui/menu/a.json` and the file `../b.png` give `ui/b.png`; for an owner without a
    // folder, `b.png` stays `b.png`.
    return (std::filesystem::path(owner).parent_path() / file).lexically_normal().generic_string();
}

}  // namespace engine
