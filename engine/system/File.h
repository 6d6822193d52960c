#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// An open file or folder. Every failure is a `std::system_error` that carries the system's reason, or one of
/// `File::refusals()` for a file that is there but is none to read.
class File {
public:
    /// Far more than anything the program reads or writes.
    static constexpr std::size_t maxReadBytes = std::size_t{256} << 20;

    enum class Refusal { NotRegular = 1, TooLarge };
    static const std::error_category& refusals();
    /// Throws that refusal.
    [[noreturn]] static void refuse(Refusal refusal);

    /// Opens for reading. A pipe opens at once, to be refused by `readAll`.
    static File open(const std::filesystem::path& path);

    /// Makes an empty file whose path is `stem` and some characters that no other file there has.
    static File createUnique(const std::filesystem::path& stem);

    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const std::filesystem::path& getPath() const { return path; }

    /// Reads only a regular file of up to `maxReadBytes`; a folder is refused as no regular file.
    std::string readAll() const;
    void write(std::string_view content) const;

    /// Returns once the content, or a folder's list of names, is on the disk.
    void flush() const;

private:
    File(int descriptor, std::filesystem::path path);

    int descriptor;
    std::filesystem::path path;
};

}  // namespace engine
