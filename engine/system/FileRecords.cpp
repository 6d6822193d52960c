/*
 * Turns a `stat` result into a short record of which file it was, how large and when changed, and
 * later compares that record with what stands under the same name. `learn` and `makeRoomFor` fill
 * a map by name; `judge` and `knows` only read it. A name may be in the map with an empty record,
 * which counts as nothing seen.
 */
#include "engine/system/FileRecords.h"

#include "engine/system/FolderEntries.h"

namespace engine {
namespace {

// Widened to 64 bits before the product is taken: 2 s and 5 ns give 2'000'000'005.
std::int64_t nanosecondsOf(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

Identity identityOf(const struct stat& status) {
    return {.device = status.st_dev, .inode = status.st_ino};
}

Seen seenIn(const struct stat& status) {
    return {.identity = identityOf(status),
            .size = status.st_size,
            .modified = nanosecondsOf(status.st_mtim),
            .changed = nanosecondsOf(status.st_ctim)};
}

std::string_view describe(Standing standing) {
    switch (standing) {
        case Standing::AsSeen: return "is as the game left it";
        case Standing::Removed: return "was removed during play";
        case Standing::NotRegular: return "is not a regular file of the folder";
        case Standing::Unknown: return "is not the file that the game wrote";
        case Standing::Replaced: return "was replaced by another file";
        case Standing::WrittenOver: return "was written over by another program";
        case Standing::Touched: return "had its metadata changed by another program";
    }
    // Reached only by a value that is no enumerator. The switch has no `default`, so that a
    // compiler can warn of one left out.
    return "is not as the game left it";
}

Standing FileRecords::judge(int in, const std::string& name) const {
    const std::optional<struct stat> status = entries::statusIn(in, name);
    if (!status) return Standing::Removed;
    if (!S_ISREG(status->st_mode)) return Standing::NotRegular;
    const auto known = seen.find(name);
    if (known == seen.end() || !known->second) return Standing::Unknown;
    const Seen& then = *known->second;
    const Seen now = seenIn(*status);
    // The identity comes first, since the size and times of another file say nothing of this one.
    if (now.identity != then.identity) return Standing::Replaced;
    if (now.size != then.size || now.modified != then.modified) return Standing::WrittenOver;
    // A write moves the change time too, so this must come after the content's own check, or every
    // write would pass for `Touched`.
    if (now.changed != then.changed) return Standing::Touched;
    return Standing::AsSeen;
}

bool FileRecords::knows(std::string_view name) const {
    const auto known = seen.find(name);
    return known != seen.end() && known->second.has_value();
}

void FileRecords::learn(std::string_view name, const struct stat& status) {
    if (const auto known = seen.find(name); known != seen.end()) {
        // Assigned in place, with no key built from the name: this is the path that allocates
        // nothing.
        known->second = seenIn(status);
    } else {
        seen.emplace(name, seenIn(status));
    }
}

void FileRecords::makeRoomFor(std::string_view name) {
    // A record already there is kept, so what was seen before still counts until `learn` replaces
    // it.
    if (!seen.contains(name)) seen.emplace(name, std::nullopt);
}

}  // namespace engine
