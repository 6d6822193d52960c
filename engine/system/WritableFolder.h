#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class File;

/// The one folder that the program writes to. A file in it is always its old self or its new self, whole.
class WritableFolder {
public:
    /// Makes the folder when it is missing. Throws an `Error` when it cannot be made or written to.
    explicit WritableFolder(std::filesystem::path folder);

    std::filesystem::path pathOf(std::string_view name) const;

    /// Nothing when there is no such file. Throws an `Error` when there is one that cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file at a stroke, and returns once it is on the disk.
    /// A failure is logged as an error, leaves the previous file whole and gives false.
    bool replace(std::string_view name, std::string_view content);

    /// Renames the file to a name that no file has, and returns that name. Throws an `Error` when it cannot.
    std::string setAside(std::string_view name);

    /// How long all the replacements so far have waited for the disk.
    std::chrono::nanoseconds timeSpentFlushing() const { return flushTime; }

private:
    void removeTemporaries() const;
    void flush(const File& file);

    std::filesystem::path folder;
    std::chrono::nanoseconds flushTime{};
};

}  // namespace engine
