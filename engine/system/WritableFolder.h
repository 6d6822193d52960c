#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Error.h"
#include "engine/system/File.h"

namespace engine {

/// A file that is there but is none to read: a pipe, a device, or one far larger than the program ever writes.
class UnusableFile : public Error {
public:
    using Error::Error;
};

/// The one folder that the program writes to, held by one program at a time. A file in it is always its old self or
/// its new self, whole, and the files of one change are all old or all new. What stands in the folder in the place of
/// its own files (the journal of a change, its temporaries and its lock) that it did not write is set aside, never
/// followed or carried out, and never stops it from being opened; a journal is carried out only when every name in it
/// is one of the program's own.
///
/// The folder is found by its path once, when it is opened; from then on every file is reached through the folder
/// itself, so a folder that is moved, or a link to it that is turned elsewhere, takes the program's writes with it, and
/// the path's new folder is another program's to hold. The hold is on the folder, which nothing done to its entries can
/// undo, and on the regular file `.in-use` in it, which an earlier version holds as well and which another machine
/// that shares the folder over the network sees; `.in-use` holds a mark drawn for this run alone.
///
/// Every commit leaves the folder at the path that it was opened by holding all of the program's files, each as the
/// program last gave it. The folder knows each file by what it saw of it as it wrote it, or as it first read it: which
/// file it was, its size and when it last changed. One that is not that file any more, because it is gone, or another
/// program replaced, emptied or wrote over it, is written again; so is `.in-use`, which is made again, held and
/// marked. A folder that stops existing, as one moved to another disk does once it has been copied, is made again
/// there. A folder at the path whose `.in-use` holds this run's mark, and that no other program holds, is the
/// program's own, put back or swapped in for the one held, and taken as at the start. Whatever else stands there is
/// left alone.
class WritableFolder {
public:
    /// While one of these lives, replacements are gathered rather than written; when the last one ends, what was
    /// gathered since the last commit is committed as one change. One that an exception leaves has been cut short:
    /// nothing of it is committed, then or later, so that the disk keeps the last whole moment.
    class Change {
    public:
        explicit Change(WritableFolder& folder);
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change();

    private:
        WritableFolder& folder;
        int exceptionsBefore;
    };

    /// Whether a name is that of one of the program's own files in the folder.
    using OwnFiles = std::function<bool(std::string_view name)>;

    /// How a commit ended.
    enum class Outcome {
        Written,
        /// The disk, or the user's share of it, is full.
        OutOfRoom,
        /// The folder was removed, and another copy of the program has made its own at the path.
        TakenByAnotherCopy,
        /// Any other failure: the disk's, memory running out, a file that could not be made, or something other than
        /// a folder of the program's own standing at the path of one that was removed.
        Failed,
    };

    /// Makes the folder when it is missing, takes it for this program, marks its `.in-use` as this run's, and finishes
    /// or undoes a change that a kill cut short, touching only the files that `isOwnFile` names. Throws an `Error` when
    /// the folder cannot be made or written to, or another program holds it or its `.in-use`.
    WritableFolder(std::filesystem::path folder, OwnFiles isOwnFile);
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;
    ~WritableFolder();

    /// The path of the file as it was when the folder was opened, for messages. The program reaches the file through
    /// the folder, wherever that has moved since.
    std::filesystem::path pathOf(std::string_view name) const;

    /// An entry in the folder, and when what it names was last written.
    struct Entry {
        std::string name;
        std::chrono::system_clock::time_point lastWritten;
    };
    /// Every entry, in no order. Throws an `Error` when the folder cannot be listed.
    std::vector<Entry> list() const;

    /// Whether a file of that name is there; a link counts when what it leads to is there. Throws an `Error` when that
    /// cannot be told.
    bool contains(std::string_view name) const;

    /// The gathered content, if there is any. Nothing when there is no such file. Throws an `UnusableFile` for one
    /// that is none to read (a folder, a pipe, a device, a link to nothing, one far too large), and an `Error` when
    /// there is one that cannot be read. The first read of a file that this run has not written is what the folder
    /// knows it by; a later one changes nothing of that.
    std::optional<std::string> read(std::string_view name) const;

    /// Within a change, gathers the content and gives true. Otherwise commits it alone, and gives whether that worked.
    /// Throws a `std::logic_error` for a name that is none of the program's own files.
    bool replace(std::string_view name, std::string_view content);

    /// The new content of a file that belongs to the change could not be made. Until it is replaced nothing is
    /// committed, so that the disk never holds part of a change: each commit first asks the remaker for it, and fails
    /// while it is still owed. What was gathered waits meanwhile.
    void owe(std::string_view name);

    /// The file as it stands, gathered or on the disk, is already what the change makes of it: it is owed no more, and
    /// one on the disk that was owed is known by what stands there now.
    void settle(std::string_view name);

    /// Called at the start of a commit for each owed file, to replace it if it can.
    void setRemaker(std::function<void(std::string_view name)> remaker) { this->remaker = std::move(remaker); }

    /// Called at each commit for the names of every file of the program's that the folder is to hold. One whose entry
    /// is not the file that this run last wrote or first read there (missing, replaced, changed from outside, or in a
    /// folder taken anew) is owed, and so made by the remaker in that commit; it stays owed until a commit has
    /// written it.
    void setFileLister(std::function<std::vector<std::string>()> lister) { fileLister = std::move(lister); }

    /// Writes again what the folder lacks, and what has been gathered, at once; returns once it is on the disk. A
    /// failure, memory running out or an exception from the remaker or a listener included, is logged as an error and
    /// leaves every file of the change as it was; the change stays gathered, and goes with the next commit. Once a
    /// change has been cut short, nothing more is written. Never throws.
    bool commit();

    /// Called after every commit that had something to write, a file to make again or an owed file to make good, with
    /// how it ended. What it throws is logged.
    void setCommitListener(std::function<void(Outcome)> listener) { commitListener = std::move(listener); }

    /// Keeps the file under a name that no file has as well, `NAME.damaged-N`, and returns that name. Where the system
    /// allows, the file keeps its own name too until it is replaced. Throws an `Error` when it cannot.
    std::string setAside(std::string_view name);

    /// How long all the replacements so far have waited for the disk.
    std::chrono::nanoseconds timeSpentFlushing() const { return flushTime; }

private:
    /// Which file or folder stands somewhere, whatever its name.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    /// What was seen of a file: which it is, how large, and when its content and its entry last changed. Another
    /// program that replaces, empties or writes over it changes at least one of them.
    struct Seen {
        Identity identity;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Seen&) const = default;
    };
    /// A folder held for this program, and its `.in-use`, each open while the hold lasts. Taking a folder makes a new
    /// hold, and puts it in place of the one before once it has been taken.
    struct Hold {
        Descriptor folder;
        Descriptor lockFile;
        /// `.in-use` as this run last marked it.
        Seen lockFileSeen;
    };
    /// What a folder is taken as: one that this run may start `.in-use` in, at the start or once it has made the
    /// folder; or one found at the path, whose `.in-use` must hold this run's mark.
    enum class Taking { Anew, Found };
    /// A new file under its temporary name, and the name of the file that it replaces.
    struct Replacement {
        std::string temporary;
        std::string name;
    };
    /// The replacements that a journal names, or why it is none that a commit writes.
    struct Journal {
        std::vector<Replacement> replacements;
        std::string fault;
    };
    static Identity identityOf(const struct stat& status);
    static Seen seenIn(const struct stat& status);
    bool isWritable(std::string_view name) const;
    std::filesystem::file_type typeOf(const std::string& name) const;
    std::optional<std::vector<Replacement>> parseJournal(std::string_view text) const;
    static std::string journalOf(const std::vector<Replacement>& replacements);

    std::optional<Outcome> commitGathered();
    std::optional<Outcome> keepFolderAtPath();
    std::variant<Hold, Outcome> take(Descriptor& opened, Taking taking);
    void takeOwnSwappedIn(const struct stat& heldFolder);
    void keepLockFile();
    Outcome takeFolderAtPath(std::optional<unsigned> mode);
    Outcome takeMadeFolder(std::optional<unsigned> mode);
    Outcome takeFoundFolder(const struct stat& status, std::optional<unsigned> mode);
    void removeMadeFolder(int made, bool isLockFileMade) noexcept;
    Outcome leftAlone(Outcome outcome) const noexcept;
    void takeAsOwn(Hold taken, std::string_view how);
    void oweWhatIsNotAsSeen();
    void knowAsItStands(std::string_view name) noexcept;
    void remakeOwed();
    Outcome writeGathered();
    Outcome writeTemporaries(std::vector<Replacement>& replacements, std::vector<File>& written);
    Outcome moveIntoPlace(const std::vector<Replacement>& replacements, const std::vector<File>& written);
    void put(const Replacement& replacement);
    void rename(const std::string& from, const std::string& to) const;
    void remove(const std::string& name) const;
    void writeMark(int lockFile) const;
    bool holdsMark(int lockFile) const;
    static bool tryToHold(int descriptor);
    Journal readJournal() const;
    void carryThroughJournal();
    void writeJournal(const std::string& text);
    void removeTemporaries() const;
    std::string unusedNameFor(std::string_view name, int in) const;
    std::string moveAside(const std::string& name, int in);
    template <class Flush>
    void timeFlush(Flush flush);
    void flush(const File& file);
    void flushFolder(int in);
    void flushFolder();
    void reportCommit(Outcome outcome) const;

    std::filesystem::path folder;
    OwnFiles isOwnFile;
    /// What this run writes in `.in-use`, drawn at random as it starts.
    std::string mark;
    Hold held;
    /// A folder that a commit made at the path and could not take, nor remove; the next commit takes it.
    std::optional<Identity> madeAndLeft;
    std::chrono::nanoseconds flushTime{};
    int openChanges = 0;
    std::map<std::string, std::string, std::less<>> gathered;
    std::set<std::string, std::less<>> owed;
    /// Each of the program's files in the folder held, as this run last wrote it or first read it. A read only looks,
    /// and yet learns what the file is.
    mutable std::map<std::string, Seen, std::less<>> seen;
    /// Something was gathered since the last commit.
    bool hasNews = false;
    /// A change was cut short, and the memory that it changed may be half changed.
    bool isCutShort = false;
    std::function<void(Outcome)> commitListener;
    std::function<void(std::string_view)> remaker;
    std::function<std::vector<std::string>()> fileLister;
};

}  // namespace engine
