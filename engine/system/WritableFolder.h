#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace engine {

class File;

/// A file that is there but is none to read: a pipe, a device, or one far larger than the program ever writes.
class UnusableFile : public Error {
public:
    using Error::Error;
};

/// The one folder that the program writes to. A file in it is always its old self or its new self, whole.
class WritableFolder {
public:
    /// Makes the folder when it is missing. Throws an `Error` when it cannot be made or written to.
    explicit WritableFolder(std::filesystem::path folder);

    std::filesystem::path pathOf(std::string_view name) const;

    /// Nothing when there is no such file. Throws an `UnusableFile` for one that is none to read, and an `Error` when
    /// there is one that cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file at a stroke, and returns once it is on the disk.
    /// A failure is logged as an error, leaves the previous file whole and gives false.
    bool replace(std::string_view name, std::string_view content);

    /// Keeps the file under a name that no file has as well, and returns that name. Where the system allows, the file
    /// keeps its own name too until it is replaced. Throws an `Error` when it cannot.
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
