#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace engine {

/// How a commit of the save folder ended.
enum class CommitOutcome {
    Written,
    /// The disk, or the user's share of it, is full.
    OutOfRoom,
    /// The folder was removed, and another copy of the program has made its own at the path.
    TakenByAnotherCopy,
    /// Any other failure: the disk's, memory running out, a file that could not be made, or something other than
    /// a folder of the program's own standing at the path of one that was removed.
    Failed,
};

/// Why a commit that failed for that reason did.
CommitOutcome outcomeOf(const std::system_error& failure);

/// Throws the `Error` that says what could not be done to what the text names, and why: "Cannot WHAT NAMED: REASON".
[[noreturn]] void failTo(std::string_view what, std::string_view named, const std::system_error& failure);

/// What the parts of the save folder do alike to the entries of a folder held open, `in`.
namespace entries {

/// The temporaries that a commit writes, and removes when nothing names them, begin so.
inline constexpr std::string_view temporaryPrefix = ".unfinished-write-";

/// A name of an entry directly in a folder.
bool isPlainName(std::string_view name);

/// The status of what stands under the name, or nothing when nothing does. `flags` are `fstatat`'s: by default a link
/// is looked at itself, and not followed.
std::optional<struct stat> statusIn(int in, const std::string& name, int flags = AT_SYMLINK_NOFOLLOW);

std::filesystem::file_type typeIn(const struct stat& status);

/// What stands under the name, a link not followed; `not_found` when nothing does.
std::filesystem::file_type typeOf(int in, const std::string& name);

/// The names of every entry, in no order.
std::vector<std::string> namesIn(int in);

/// `NAME.damaged-N`.
bool isSetAside(std::string_view name);

/// A name that nothing has there, for what stands under `name` to be kept as.
std::string unusedNameFor(int in, std::string_view name);

/// Keeps what stands under the name as `NAME.damaged-N`, on the disk once this returns, and gives that name.
std::string moveAside(int in, const std::string& name);

}  // namespace entries
}  // namespace engine
