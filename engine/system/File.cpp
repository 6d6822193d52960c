#include "engine/system/File.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Makes a system call, again when a signal cuts it short, and gives its result.
template <class Call>
auto checked(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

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

const std::error_category& File::refusals() {
    static const RefusalCategory category;
    return category;
}

void File::refuse(Refusal refusal) {
    throw std::system_error(static_cast<int>(refusal), refusals());
}

File::File(int descriptor, std::filesystem::path path) : descriptor(descriptor), path(std::move(path)) {}

File::~File() {
    close(descriptor);
}

File File::open(const std::filesystem::path& path) {
    return {checked([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }), path};
}

File File::createUnique(const std::filesystem::path& stem) {
    std::string name;
    const int descriptor = checked([&] {
        name = stem.string() + "XXXXXX";
        return mkostemp(name.data(), O_CLOEXEC);
    });
    return {descriptor, name};
}

std::string File::readAll() const {
    struct stat status {};
    checked([&] { return fstat(descriptor, &status); });
    if (!S_ISREG(status.st_mode)) refuse(Refusal::NotRegular);
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxReadBytes) refuse(Refusal::TooLarge);

    // One byte to spare, so that the read which finds the end needs no larger buffer.
    std::string content(size + 1, '\0');
    std::size_t length = 0;
    while (const auto count = checked([&] { return read(descriptor, &content[length], content.size() - length); })) {
        length += static_cast<std::size_t>(count);
        if (length > maxReadBytes) refuse(Refusal::TooLarge);
        if (length == content.size()) content.resize(std::min(2 * length, maxReadBytes + 1));
    }
    content.resize(length);
    return content;
}

void File::write(std::string_view content) const {
    while (!content.empty()) {
        const auto count = checked([&] { return ::write(descriptor, content.data(), content.size()); });
        content.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::flush() const {
    checked([&] { return fsync(descriptor); });
}

}  // namespace engine
