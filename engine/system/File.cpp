/*
 * Wraps a POSIX descriptor and the path it was opened by, with whole reads, whole writes and
 * flushes. Failures leave as `std::system_error`: those of the system in the generic category, and
 * those that `readAll` decides on itself in the category of `refusals`, so that callers can tell
 * them apart. A `Descriptor` owns the number and closes it once; -1 stands for none.
 */
#include "engine/system/File.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }

    std::string message(int refusal) const override {
        switch (static_cast<File::Refusal>(refusal)) {
            case File::Refusal::NotRegular: return "it is not a regular file";
            case File::Refusal::TooLarge: return fmt::format("it is larger than {} MB", File::maxReadBytes >> 20);
        }
        return "it cannot be read";
    }
};

}  // namespace

void throwSystemError(int reason) {
    throw std::system_error(reason, std::generic_category());
}

const std::error_category& File::refusals() {
    // Categories are compared by address, so there must be just this one object.
    static const RefusalCategory category;
    return category;
}

void File::refuse(Refusal refusal) {
    throw std::system_error(static_cast<int>(refusal), refusals());
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Assigned to itself, it would otherwise close its descriptor and keep the dead number.
    if (this != &other) {
        if (value >= 0) close(value);
        value = std::exchange(other.value, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (value >= 0) close(value);
}

File::File(int descriptor, std::filesystem::path path) : descriptor(descriptor), path(std::move(path)) {}

File::~File() = default;

// Each path is made before its file is opened: memory that runs out for it then leaves no descriptor open.

File File::open(const std::filesystem::path& path) {
    std::filesystem::path opened = path;
    // Without `O_NONBLOCK`, opening a pipe that has no writer would hang; this way it opens, and
    // `readAll` refuses it as not regular.
    const int descriptor = checkedCall([&] { return ::open(opened.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    return {descriptor, std::move(opened)};
}

// The path kept is the bare name, to be used relative to the same folder.
File File::openIn(int folder, const std::string& name) {
    std::filesystem::path opened = name;
    const int descriptor =
        checkedCall([&] { return ::openat(folder, opened.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    return {descriptor, std::move(opened)};
}

File File::createUniqueIn(int folder, std::string_view stem) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t uniqueLetters = 6;
    constexpr int tries = 100;
    std::string name(stem);
    name.resize(stem.size() + uniqueLetters);
    for (int tried = 0; tried < tries; ++tried) {
        std::array<unsigned char, uniqueLetters> drawn{};
        checkedCall([&] { return getrandom(drawn.data(), drawn.size(), 0); });
        // A byte of 200 gives 200 % 62 = 14, the letter `O`.
        for (std::size_t letter = 0; letter < uniqueLetters; ++letter)
            name[stem.size() + letter] = letters[drawn[letter] % letters.size()];
        std::filesystem::path made = name;
        // `O_EXCL` makes the check for a free name and the creation one step, so an existing file
        // is never opened. Only the owner may read or write the new one.
        const int descriptor = ::openat(folder, made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0) return {descriptor, std::move(made)};
        // A taken name or an interruption is worth another draw; anything else, such as a full
        // disk, would fail again and is thrown at once.
        if (const int reason = errno; reason != EEXIST && reason != EINTR) throwSystemError(reason);
    }
    throwSystemError(EEXIST);
}

std::string File::readAll() const {
    const struct stat status = this->status();
    if (!S_ISREG(status.st_mode)) refuse(Refusal::NotRegular);
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxReadBytes) refuse(Refusal::TooLarge);

    // One byte to spare, so that the read which finds the end needs no larger buffer.
    std::string content(size + 1, '\0');
    std::size_t length = 0;
    // For a file of 10 bytes the buffer has 11: one read brings 10, the next finds the end and
    // returns 0.
    while (const auto count =
               checkedCall([&] { return read(descriptor.get(), &content[length], content.size() - length); })) {
        length += static_cast<std::size_t>(count);
        if (length > maxReadBytes) refuse(Refusal::TooLarge);
        // The file grew while it was read. The buffer always ends up longer than `length`, since a
        // read into no room would return 0 and pass for the end.
        if (length == content.size()) content.resize(std::min(2 * length, maxReadBytes + 1));
    }
    content.resize(length);
    return content;
}

void File::write(std::string_view content) const {
    // The system may take only part: if 4 of 10 bytes are written, the next round offers the other
    // 6.
    while (!content.empty()) {
        const auto count = checkedCall([&] { return ::write(descriptor.get(), content.data(), content.size()); });
        content.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::flush() const {
    // Covers the file's content, not its name in the folder, which needs a flush of the folder.
    checkedCall([&] { return fsync(descriptor.get()); });
}

// Asks by descriptor, so the answer is about the open file even after it was renamed or its name
// went to another.
struct stat statusOf(int descriptor) {
    struct stat status {};
    checkedCall([&] { return fstat(descriptor, &status); });
    return status;
}

}  // namespace engine
