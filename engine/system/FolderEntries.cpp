/*
 * Looks at, lists and renames the entries of a folder through its open descriptor, so that the
 * work follows the folder and not its path. `statusIn` is the base of the lookups: a missing name
 * is an ordinary answer, and any other failure is thrown. `moveAside` relies on it, through
 * `unusedNameFor`, to find a free name.
 */
#include "engine/system/FolderEntries.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/system/File.h"

namespace engine {

CommitOutcome outcomeOf(const std::system_error& failure) {
    // Errors of the system map to generic ones here. The category is compared as well as the
    // number, since a code of another category, such as `File::refusals()`, may share a number and
    // mean something else.
    const std::error_condition reason = failure.code().default_error_condition();
    const bool isFull =
        reason.category() == std::generic_category() && (reason.value() == ENOSPC || reason.value() == EDQUOT);
    return isFull ? CommitOutcome::OutOfRoom : CommitOutcome::Failed;
}

void failTo(std::string_view what, std::string_view named, const std::system_error& failure) {
    throw Error(fmt::format("Cannot {} {}: {}", what, named, failure.code().message()));
}

namespace entries {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view setAsideMark = ".damaged-";

}  // namespace

bool isPlainName(std::string_view name) {
    // A slash would lead out of the folder, and a null character would cut the name short once it
    // is passed as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<struct stat> statusIn(int in, const std::string& name, int flags) {
    struct stat status {};
    if (fstatat(in, name.c_str(), &status, flags) == 0) return status;
    // Only this reason means that the name is free. A folder that may not be searched, say, must
    // not pass for an absent file.
    if (errno == ENOENT) return std::nullopt;
    throwLastSystemError();
}

fs::file_type typeIn(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return fs::file_type::regular;
        case S_IFDIR: return fs::file_type::directory;
        case S_IFLNK: return fs::file_type::symlink;
        case S_IFIFO: return fs::file_type::fifo;
        case S_IFSOCK: return fs::file_type::socket;
        case S_IFBLK: return fs::file_type::block;
        case S_IFCHR: return fs::file_type::character;
        default: return fs::file_type::unknown;
    }
}

fs::file_type typeOf(int in, const std::string& name) {
    const std::optional<struct stat> status = statusIn(in, name);
    return status ? typeIn(*status) : fs::file_type::not_found;
}

std::vector<std::string> namesIn(int in) {
    // A listing of its own, so that the folder's own descriptor keeps its place.
    const int listing = checkedCall([&] { return ::openat(in, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    // From here `closedir` closes the descriptor too. When `fdopendir` fails it has taken nothing
    // over, so the descriptor is closed by hand below.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(listing), closedir);
    if (!entries) {
        // Saved first, since `close` may overwrite `errno`.
        const int reason = errno;
        close(listing);
        throwSystemError(reason);
    }
    std::vector<std::string> names;
    // `readdir` gives null both at the end and on failure, and only `errno` tells them apart. It
    // is cleared before each call, as the work in between may set it.
    errno = 0;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        errno = 0;
    }
    if (errno != 0) throwLastSystemError();
    return names;
}

bool isSetAside(std::string_view name) {
    // The last mark counts: `a.damaged-1.damaged-2` is judged by its `2`. `a.damaged-` and
    // `a.damaged-1x` are not set aside.
    const std::size_t mark = name.rfind(setAsideMark);
    if (mark == std::string_view::npos || mark + setAsideMark.size() == name.size()) return false;
    return std::ranges::all_of(name.substr(mark + setAsideMark.size()), [](char c) { return c >= '0' && c <= '9'; });
}

std::string unusedNameFor(int in, std::string_view name) {
    // Counts from 1 to the first gap: with 1 and 3 there, the name ends in 2.
    for (int number = 1;; ++number) {
        std::string newName = fmt::format("{}{}{}", name, setAsideMark, number);
        if (!statusIn(in, newName)) return newName;
    }
}

std::string moveAside(int in, const std::string& name) {
    std::string newName = unusedNameFor(in, name);
    checkedCall([&] { return ::renameat(in, name.c_str(), in, newName.c_str()); });
    // The new name is part of the folder's list, so the folder is flushed. If that fails, this
    // throws with the entry already renamed.
    checkedCall([&] { return fsync(in); });
    return newName;
}

}  // namespace entries
}  // namespace engine
