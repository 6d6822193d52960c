#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace engine {

/// Throws the system's reason for a failure as a `std::system_error`. The reason is taken before the exception is made,
/// since making it may allocate, and an allocation that fails overwrites `errno`.
[[noreturn]] void throwSystemError(int reason);

/// Throws the reason that the last system call failed for.
[[noreturn]] inline void throwLastSystemError() {
    throwSystemError(errno);
}

/// Makes a system call, again when a signal cuts it short, and gives its result. A failure is a `std::system_error`
/// that carries the system's reason.
template <class Call>
auto checkedCall(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (const int reason = errno; reason != EINTR) throwSystemError(reason);
    }
}

/// A descriptor of an open file or folder, closed when this goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int value) : value(value) {}
    Descriptor(Descriptor&& other) noexcept : value(std::exchange(other.value, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return value; }
    bool isOpen() const { return value >= 0; }

private:
    int value = -1;
};

/// What the system tells of an open file or folder, wherever it now is.
struct stat statusOf(int descriptor);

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

    /// Opens for reading the file of that name in a folder that is held open, wherever that folder is now.
    static File openIn(int folder, const std::string& name);

    /// Makes an empty file in a folder that is held open, named `stem` and some characters that no other file there
    /// has. It is made anew, never opened through a link.
    static File createUniqueIn(int folder, std::string_view stem);

    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&&) noexcept = default;
    ~File();

    /// The path by which it was opened, or its name in the folder that it was opened in.
    const std::filesystem::path& getPath() const { return path; }

    /// Reads only a regular file of up to `maxReadBytes`; a folder is refused as no regular file.
    std::string readAll() const;
    void write(std::string_view content) const;

    /// Returns once the content, or a folder's list of names, is on the disk.
    void flush() const;

    /// What the system tells of the file open, wherever it now is.
    struct stat status() const {
        return statusOf(descriptor.get());
    }

    /// Gives up the file's descriptor, for the caller to keep the file open.
    Descriptor release() && { return std::move(descriptor); }

private:
    File(int descriptor, std::filesystem::path path);

    Descriptor descriptor;
    std::filesystem::path path;
};

}  // namespace engine
