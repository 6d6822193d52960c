#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Error.h"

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
/// the path's new folder is another program's to hold. A folder that stops existing, as one moved to another disk does
/// once it has been copied, is made again at the path, when nothing else stands there, and all of the program's files
/// are written to it anew. The hold is on the folder, which nothing done to its entries can
/// undo, and on the regular file `.in-use` in it, which an earlier version holds as well and which another machine
/// that shares the folder over the network sees.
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

    /// Makes the folder when it is missing, takes it for this program and finishes or undoes a change that a kill cut
    /// short, touching only the files that `isOwnFile` names. Throws an `Error` when the folder cannot be made or
    /// written to, or another program holds it or its `.in-use`.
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
    /// there is one that cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Within a change, gathers the content and gives true. Otherwise commits it alone, and gives whether that worked.
    /// Throws a `std::logic_error` for a name that is none of the program's own files.
    bool replace(std::string_view name, std::string_view content);

    /// The new content of a file that belongs to the change could not be made. Until it is replaced nothing is
    /// committed, so that the disk never holds part of a change: each commit first asks the remaker for it, and fails
    /// while it is still owed. What was gathered waits meanwhile.
    void owe(std::string_view name);

    /// The file as it stands, gathered or on the disk, is already what the change makes of it: it is owed no more.
    void settle(std::string_view name);

    /// Called at the start of a commit for each owed file, to replace it if it can.
    void setRemaker(std::function<void(std::string_view name)> remaker) { this->remaker = std::move(remaker); }

    /// Called at a commit that finds its folder made anew, for the program to owe every file of its own, so that the
    /// whole of them is written there.
    void setRemadeListener(std::function<void()> listener) { remadeListener = std::move(listener); }

    /// Writes what has been gathered, at once, and returns once it is on the disk. A failure, memory running out or
    /// an exception from the remaker or a listener included, is logged as an error and leaves every file of the change
    /// as it was; the change stays gathered, and goes with the next commit. Once a change has been cut short, nothing
    /// more is written. Never throws.
    bool commit();

    /// Called after every commit that had something to write or an owed file to make good, with how it ended. What
    /// it throws is logged.
    void setCommitListener(std::function<void(Outcome)> listener) { commitListener = std::move(listener); }

    /// Keeps the file under a name that no file has as well, `NAME.damaged-N`, and returns that name. Where the system
    /// allows, the file keeps its own name too until it is replaced. Throws an `Error` when it cannot.
    std::string setAside(std::string_view name);

    /// How long all the replacements so far have waited for the disk.
    std::chrono::nanoseconds timeSpentFlushing() const { return flushTime; }

private:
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
    bool isWritable(std::string_view name) const;
    std::filesystem::file_type typeOf(const std::string& name) const;
    std::optional<std::vector<Replacement>> parseJournal(std::string_view text) const;
    static std::string journalOf(const std::vector<Replacement>& replacements);

    std::optional<Outcome> commitGathered();
    bool isStillThere();
    bool takeFolderMadeAgain();
    Outcome whatStandsInItsPlace() const;
    void remakeOwed();
    bool writeGathered();
    std::optional<std::vector<Replacement>> writeTemporaries();
    bool moveIntoPlace(const std::vector<Replacement>& replacements);
    void put(const Replacement& replacement);
    void rename(const std::string& from, const std::string& to) const;
    void remove(const std::string& name) const;
    void lock();
    void holdLockFile();
    bool takeOver(int madeFolder);
    void hold(int descriptor) const;
    static bool tryToHold(int descriptor);
    void letGo();
    Journal readJournal() const;
    void carryThroughJournal();
    void writeJournal(const std::string& text);
    void removeTemporaries() const;
    std::string unusedNameFor(std::string_view name) const;
    std::string moveAside(const std::string& name);
    template <class Flush>
    void timeFlush(Flush flush);
    void flush(const File& file);
    void flushFolder();
    void reportCommit(Outcome outcome) const;

    std::filesystem::path folder;
    OwnFiles isOwnFile;
    /// The folder, and its `.in-use`, held for this program.
    int heldFolder = -1;
    int heldLockFile = -1;
    std::chrono::nanoseconds flushTime{};
    int openChanges = 0;
    std::map<std::string, std::string, std::less<>> gathered;
    std::set<std::string, std::less<>> owed;
    /// Something was gathered since the last commit.
    bool hasNews = false;
    /// A change was cut short, and the memory that it changed may be half changed.
    bool isCutShort = false;
    /// Why the failure that ended the commit under way happened, when that is known.
    Outcome failure = Outcome::Failed;
    std::function<void(Outcome)> commitListener;
    std::function<void(std::string_view)> remaker;
    std::function<void()> remadeListener;
};

}  // namespace engine
