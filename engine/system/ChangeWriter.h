#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/File.h"
#include "engine/system/FileRecords.h"
#include "engine/system/FolderEntries.h"
#include "engine/system/FolderHold.h"

namespace engine {

/// Writes a change of the program's files in the folder held whole: a file in it is always its old self or its new
/// self, and the files of one change are all old or all new, whenever the program is killed.
///
/// Each new file is written under a temporary name first, and flushed; then a journal `.change` that names them all;
/// then each is renamed into place, and the journal removed. Until the journal is on the disk the change has not been
/// made, and a failure leaves no trace of it; once it is, the next commit or start carries it through. A journal that
/// no commit wrote, or that names anything but the program's own files and temporaries in the folder, is set aside and
/// never carried out, so that nothing is made or written outside the folder.
class ChangeWriter {
public:
    /// Whether a name is that of one of the program's own files in the folder.
    using OwnFiles = std::function<bool(std::string_view name)>;
    /// The new content of each file that a change replaces.
    using Files = std::map<std::string, std::string, std::less<>>;

    ChangeWriter(const FolderHold& hold, OwnFiles isOwnFile);

    /// Whether a commit may write a file of that name: one of the program's own, and none of the folder's.
    bool isWritable(std::string_view name) const;

    /// As the program starts: proves that a file can be made in the folder, carries a change that a kill cut short
    /// through, and removes what it left. Throws a `std::system_error` when that cannot be done.
    void finishWhatWasCutShort();

    /// Writes the files whole, and learns each as it is once in place; returns once they are on the disk. A failure is
    /// logged, leaves every file as it was, and gives why. Memory that runs out before the journal stands fails it too;
    /// once it stands, nothing is allocated but to tell of a failure, which leaves the journal for the next commit or
    /// start to carry through.
    CommitOutcome write(const Files& files, FileRecords& records);

    /// Removes every temporary that no journal names. Gives up quietly when it cannot tell which those are.
    void removeTemporaries() const;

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

    std::optional<std::vector<Replacement>> parseJournal(std::string_view text) const;
    static std::string journalOf(const std::vector<Replacement>& replacements);
    Journal readJournal() const;
    void carryThroughJournal();
    void writeJournal(const std::string& text);
    CommitOutcome writeTemporaries(const Files& files, FileRecords& records, std::vector<Replacement>& replacements,
                                   std::vector<File>& written);
    CommitOutcome moveIntoPlace(const std::vector<Replacement>& replacements, const std::vector<File>& written,
                                FileRecords& records);
    void setAsideFolderAt(const std::string& name);
    void put(const Replacement& replacement);
    void rename(const std::string& from, const std::string& to) const;
    void remove(const std::string& name) const;
    template <class Flush>
    void timeFlush(Flush flush);
    void flush(const File& file);
    void flushFolder();

    const FolderHold& hold;
    OwnFiles isOwnFile;
    std::chrono::nanoseconds flushTime{};
};

}  // namespace engine
