#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The read-only files that ship with the program, named by their path inside one folder. Any thread may read.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);

    /// Throws an `Error` naming the asset when it is missing or unreadable.
    std::string read(std::string_view name) const;

    /// Nothing when the asset is missing or unreadable.
    std::optional<std::string> tryRead(std::string_view name) const;

    /// The name of `file` as the asset `owner` refers to it: relative to the owner's own folder.
    static std::string besides(std::string_view owner, std::string_view file);

private:
    std::filesystem::path folder;
};

}  // namespace engine
