#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/system/ChangeWriter.h"
#include "engine/system/FileRecords.h"
#include "engine/system/FolderEntries.h"
#include "engine/system/FolderHold.h"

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
/// It is the face of four parts, each in a file of its own: the hold on the folder and its `.in-use` (`FolderHold`),
/// what is known of each file (`FileRecords`), the writing of a change whole (`ChangeWriter`), and this, which gathers
/// changes, owes what could not be made and commits.
///
/// Every commit leaves the folder at the path that it was opened by holding all of the program's files, each a regular
/// file of the folder as the program last gave it. The folder knows each file by what it saw of it through the file's
/// own descriptor as it wrote it, or as it first read it; nothing is learned of a file from its path afterwards. One
/// that is not that file any more (gone, replaced, emptied, written over, changed from outside, or a link or anything
/// else in its place) is written again whole, even when it reads as the program has it.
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

    using OwnFiles = ChangeWriter::OwnFiles;
    /// How a commit ended.
    using Outcome = CommitOutcome;

    /// Makes the folder when it is missing, takes it for this program, marks its `.in-use` as this run's, and finishes
    /// or undoes a change that a kill cut short, touching only the files that `isOwnFile` names. Throws an `Error` when
    /// the folder cannot be made or written to, or another program holds it or its `.in-use`.
    WritableFolder(std::filesystem::path folder, OwnFiles isOwnFile);
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;
    ~WritableFolder();

    /// The path of the file as it was when the folder was opened, for messages. The program reaches the file through
    /// the folder, wherever that has moved since.
    std::filesystem::path pathOf(std::string_view name) const { return hold.pathOf(name); }

    /// An entry in the folder, and when what it names was last written.
    struct Entry {
        std::string name;
        std::chrono::system_clock::time_point lastWritten;
    };
    /// Every entry, in no order. Throws an `Error` when the folder cannot be listed.
    std::vector<Entry> list() const;

    /// Whether a file of that name is there; a link counts when what it leads to is there, and one that leads round in
    /// a loop does not. Throws an `Error` when that cannot be told.
    bool contains(std::string_view name) const;

    /// The gathered content, if there is any. Nothing when there is no such file. Throws an `UnusableFile` for one
    /// that is none to read (a folder, a pipe, a device, a link to nothing, one far too large), and an `Error` when
    /// there is one that cannot be read. A file is read through a link that stands in its place, and yet is not known
    /// by it. The first read of a regular file of the folder that this run has not written is what the folder knows it
    /// by; a later one changes nothing of that.
    std::optional<std::string> read(std::string_view name) const;

    /// Within a change, gathers the content and gives true. Otherwise commits it alone, and gives whether that worked.
    /// Throws a `std::logic_error` for a name that is none of the program's own files.
    bool replace(std::string_view name, std::string_view content);

    /// The new content of a file that belongs to the change could not be made. Until it is replaced nothing is
    /// committed, so that the disk never holds part of a change: each commit first asks the remaker for it, and fails
    /// while it is still owed. What was gathered waits meanwhile.
    void owe(std::string_view name);

    /// What the change makes of the file is `content`, which is what it reads as: it is owed no more. One that was owed
    /// because it is not the file that the folder saw there is gathered with that content all the same, to be written
    /// again whole. Throws a `std::logic_error` for a name that is none of the program's own files.
    void settle(std::string_view name, std::string_view content);

    /// Called at the start of a commit for each owed file, to replace it if it can.
    void setRemaker(std::function<void(std::string_view name)> remaker) { this->remaker = std::move(remaker); }

    /// Called at each commit for the names of every file of the program's that the folder is to hold. One that is not
    /// the file that this run last wrote or first read there (missing, replaced, changed from outside, a link, or in a
    /// folder taken anew) is owed, and so made by the remaker in that commit, and written; it stays owed until a commit
    /// has written it.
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
    std::string setAside(std::string_view name) { return writer.setAside(name); }

    /// How long all the replacements so far have waited for the disk.
    std::chrono::nanoseconds timeSpentFlushing() const { return writer.timeSpentFlushing(); }

private:
    /// Why a file that the change waits for is owed: the program could not make it, or what stands in its place is
    /// not the file that the folder saw there, which is written again even when it reads as the program has it.
    enum class Owing { Unmade, NotAsSeen };

    void requireWritable(std::string_view name) const;
    std::optional<Outcome> commitGathered();
    void oweWhatIsNotAsSeen();
    void remakeOwed();
    template <class Call>
    void logThrown(Call call) const noexcept;

    FolderHold hold;
    /// What the folder knows of each file. A read only looks, and yet learns what the file is.
    mutable FileRecords records;
    /// The folder's takeovers that the records have been forgotten for.
    int takeoversKnown = 0;
    ChangeWriter writer;
    int openChanges = 0;
    ChangeWriter::Files gathered;
    std::map<std::string, Owing, std::less<>> owed;
    /// Something was gathered since the last commit.
    bool hasNews = false;
    /// A change was cut short, and the memory that it changed may be half changed.
    bool isCutShort = false;
    std::function<void(Outcome)> commitListener;
    std::function<void(std::string_view)> remaker;
    std::function<std::vector<std::string>()> fileLister;
};

}  // namespace engine
