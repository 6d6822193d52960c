#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace engine {

/// Which file or folder stands somewhere, whatever its name.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& status);

/// What was seen of a file: which file it is, how large, and when its content and its entry last changed. The change
/// time decides: the system sets it at every change made to the file, to its content or to its entry alike (a write, a
/// truncation, a name given or taken away, a change of mode or owner), and no program can set it back. Another file
/// in its place is another identity.
struct Seen {
    Identity identity;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const Seen&) const = default;
};

Seen seenIn(const struct stat& status);

/// How what stands under a file's name compares with what was seen of the file.
enum class Standing {
    AsSeen,
    Removed,
    /// A link, a folder or anything else that is no regular file of the folder.
    NotRegular,
    /// A regular file, of which nothing was seen.
    Unknown,
    Replaced,
    WrittenOver,
    /// The same content, and something else of the file changed: a name given or taken away, its mode or its owner.
    Touched,
};

/// What the log says of a file that stands so, after its path.
std::string_view describe(Standing standing);

/// What is known of each of the program's files in the folder held: what was seen of it through its own descriptor,
/// as it was written, or as this run first read it. Nothing else makes or changes a record: nothing is ever learned
/// from the path after the fact, so that whatever comes to a name later is judged, and never taken as the file.
class FileRecords {
public:
    /// How what stands under the name in the folder `in` compares with what was seen. Throws a `std::system_error`
    /// when it cannot be looked at.
    Standing judge(int in, const std::string& name) const;

    /// Whether anything was seen of the file.
    bool knows(std::string_view name) const;

    /// The file was written, or read, through a descriptor that tells this of it. Allocates nothing when room was made
    /// for the name.
    void learn(std::string_view name, const struct stat& status);

    /// Makes room for the record of a file that is about to be written, knowing nothing of it yet.
    void makeRoomFor(std::string_view name);

    /// The folder held is another one now, none of whose files this run has seen.
    void forgetAll() { seen.clear(); }

private:
    std::map<std::string, std::optional<Seen>, std::less<>> seen;
};

}  // namespace engine
