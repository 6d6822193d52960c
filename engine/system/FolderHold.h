#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/system/File.h"
#include "engine/system/FileRecords.h"
#include "engine/system/FolderEntries.h"

namespace engine {

/// The folder that the program writes to, held for one program at a time, and kept at the path that it was found by.
///
/// The hold is on the folder itself, which nothing done to its entries can undo, and on the regular file `.in-use` in
/// it, which an earlier version holds as well and which another machine that shares the folder over the network sees;
/// `.in-use` holds a mark drawn for this run alone. The system lets go of both when the program ends, however it ends.
///
/// The folder is found by its path once, and followed from then on wherever it is moved. Each commit keeps it at the
/// path: a folder that stops existing there is made again, and the run's own folder that comes to the path, put back
/// or swapped in for the one held, is taken in its place; whatever else stands there is left alone.
class FolderHold {
public:
    /// Held beside the folder itself. No commit writes it as one of the program's files: only the hold makes and marks
    /// it.
    static constexpr const char* lockName = ".in-use";

    /// Makes the folder and its parents when they are missing, holds the folder and its `.in-use`, made when missing,
    /// and marks `.in-use` as this run's. Throws an `Error` when that cannot be done, or another program holds either.
    explicit FolderHold(std::filesystem::path path);
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    /// The folder held, open.
    int folder() const { return held.folder.get(); }

    /// The path of the file as it was when the folder was found, wherever the folder has moved since.
    std::filesystem::path pathOf(std::string_view name) const { return path / name; }

    /// The file's path for the log, or the folder's with no name: the path that the folder was found by, and, once the
    /// folder held has moved from there, a word that says so.
    std::string describe(std::string_view name = {}) const;

    /// Logs, if memory allows, that the file of that name, or the folder, cannot be written, and why.
    void tellOfFailure(std::string_view name, std::string_view reason) const noexcept;

    /// Keeps the folder at the path: gives nothing when there is a folder held to write to, and otherwise why there is
    /// none. While the folder held stands, it is held still, even away from the path, unless this run's own folder
    /// stands at the path; its `.in-use` is made again, held and marked, whenever it is not the file that this run
    /// marked, and marked when no mark could be written before. Throws a `std::system_error` when the folder held
    /// cannot be looked at.
    std::optional<CommitOutcome> keep();

    /// How many times another folder has been taken in place of the one held, none of whose files this run has seen.
    int takeovers() const { return takeoverCount; }

private:
    /// A folder held for this program, and its `.in-use`, each open while the hold lasts. Taking a folder makes a new
    /// hold, and puts it in place of the one before once it has been taken.
    struct Hold {
        Descriptor folder;
        Descriptor lockFile;
        /// `.in-use` as this run last marked it.
        Seen lockFileSeen;
        bool isMarked = false;
    };
    using Taking = std::variant<Hold, CommitOutcome>;

    Taking holdAndMark(Descriptor& folder, Descriptor& lockFile) const;
    bool mark(const Descriptor& lockFile, int in) const;
    std::string lockFileIn(int in) const;
    bool holdsMark(int lockFile) const;
    bool isHeldLockFile(const struct stat& lockFile) const;
    Descriptor openOwnLockFile(int in) const;
    Taking takeFound(Descriptor found) const;
    Taking takeOwnCopyOfTheHeldLockFile(Descriptor& found) const;
    std::optional<CommitOutcome> takeMade(std::optional<unsigned> mode);
    CommitOutcome takeAtPath(std::optional<unsigned> mode);
    void takeOwnSwappedIn(const struct stat& heldFolder);
    void takeOver(Hold taken, std::string_view how);
    void keepLockFile();
    void removeMadeFolder(int made, bool isLockFileMade) noexcept;
    CommitOutcome leftAlone(CommitOutcome outcome) const noexcept;
    std::optional<struct stat> statusAtPath() const;
    Descriptor openAtPath() const;

    std::filesystem::path path;
    /// What this run writes in `.in-use`, drawn at random as it starts.
    std::string drawnMark;
    Hold held;
    /// A folder that a commit made at the path and could not take, nor remove; the next commit takes it.
    std::optional<Identity> madeAndLeft;
    /// The folder held stood elsewhere than at the path when it was last kept.
    bool hasMoved = false;
    int takeoverCount = 0;
};

}  // namespace engine
