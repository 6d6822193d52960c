#include "engine/system/ChangeWriter.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Names the new files of a change, each beside the file that it replaces. Once it is on the disk the change counts as
/// made, and a start after a kill carries it through.
const std::string journalName = ".change";
constexpr std::string_view journalEnd = "end";
/// Far more than the journal of a change of every file.
constexpr std::uintmax_t maxJournalBytes = 64 << 10;

}  // namespace

ChangeWriter::ChangeWriter(const FolderHold& hold, OwnFiles isOwnFile) : hold(hold), isOwnFile(std::move(isOwnFile)) {
    if (!this->isOwnFile) throw std::invalid_argument("A writable folder needs to know the program's own files");
}

bool ChangeWriter::isWritable(std::string_view name) const {
    return entries::isPlainName(name) && name != FolderHold::lockName && name != journalName &&
           !name.starts_with(entries::temporaryPrefix) && !entries::isSetAside(name) && isOwnFile(name);
}

void ChangeWriter::finishWhatWasCutShort() {
    File::createUniqueIn(hold.folder(), entries::temporaryPrefix);  // Only writing proves that writing works.
    carryThroughJournal();
    removeTemporaries();
}

CommitOutcome ChangeWriter::write(const Files& files, FileRecords& records) {
    std::vector<Replacement> replacements;
    std::vector<File> written;
    const CommitOutcome outcome = writeTemporaries(files, records, replacements, written);
    return outcome == CommitOutcome::Written ? moveIntoPlace(replacements, written, records) : outcome;
}

/// The replacements that a journal names, or nothing when it is unfinished or names anything else.
std::optional<std::vector<ChangeWriter::Replacement>> ChangeWriter::parseJournal(std::string_view text) const {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    if (!text.empty() || lines.empty() || lines.back() != journalEnd || lines.size() % 2 != 1) return std::nullopt;

    std::vector<Replacement> replacements;
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
        // Only what a commit writes: a temporary and the name of a file that it replaces, both in this folder.
        const std::string_view temporary = lines[line];
        const std::string_view name = lines[line + 1];
        if (!temporary.starts_with(entries::temporaryPrefix) || !entries::isPlainName(temporary) || !isWritable(name))
            return std::nullopt;
        replacements.push_back({std::string(temporary), std::string(name)});
    }
    return replacements;
}

std::string ChangeWriter::journalOf(const std::vector<Replacement>& replacements) {
    std::string text;
    for (const Replacement& replacement : replacements)
        text += fmt::format("{}\n{}\n", replacement.temporary, replacement.name);
    return text + fmt::format("{}\n", journalEnd);
}

ChangeWriter::Journal ChangeWriter::readJournal() const {
    const std::optional<struct stat> status = entries::statusIn(hold.folder(), journalName);
    if (!status || !S_ISREG(status->st_mode)) return {.replacements = {}, .fault = "it is not a regular file"};
    if (static_cast<std::uintmax_t>(status->st_size) > maxJournalBytes)
        return {.replacements = {}, .fault = "it is far too large"};
    std::optional<std::vector<Replacement>> replacements;
    try {
        replacements = parseJournal(File::openIn(hold.folder(), journalName).readAll());
    } catch (const std::system_error& failure) {
        if (failure.code().category() != File::refusals()) throw;
        return {.replacements = {}, .fault = failure.code().message()};
    }
    if (!replacements) return {.replacements = {}, .fault = "it names what no commit writes"};
    for (const Replacement& replacement : *replacements) {
        const fs::file_type type = entries::typeOf(hold.folder(), replacement.temporary);
        if (type != fs::file_type::not_found && type != fs::file_type::regular)
            return {.replacements = {}, .fault = fmt::format("{} is not a regular file", replacement.temporary)};
    }
    return {.replacements = std::move(*replacements), .fault = {}};
}

// A journal that no commit wrote is kept aside, and nothing that it names is touched.
void ChangeWriter::carryThroughJournal() {
    if (entries::typeOf(hold.folder(), journalName) == fs::file_type::not_found) return;
    const Journal read = readJournal();
    if (!read.fault.empty()) {
        log::warning("The journal %s is none that a commit writes (%s): it is kept as %s and not carried out",
                     hold.describe(journalName), read.fault, entries::moveAside(hold.folder(), journalName));
        return;
    }
    for (const Replacement& replacement : read.replacements) {
        // One that is missing was moved into place before the change was cut short.
        if (entries::typeOf(hold.folder(), replacement.temporary) != fs::file_type::not_found) put(replacement);
    }
    flushFolder();
    remove(journalName);
}

void ChangeWriter::writeJournal(const std::string& text) {
    const File temporary = File::createUniqueIn(hold.folder(), entries::temporaryPrefix);
    temporary.write(text);
    flush(temporary);
    rename(temporary.getPath().string(), journalName);
    flushFolder();
}

// Each file is kept open, so that what is learned of it is the file written, whatever comes to its name.
CommitOutcome ChangeWriter::writeTemporaries(const Files& files, FileRecords& records,
                                             std::vector<Replacement>& replacements, std::vector<File>& written) {
    std::string_view writing = journalName;
    CommitOutcome outcome = CommitOutcome::Failed;
    try {
        carryThroughJournal();  // A commit that could not finish its renames.
        replacements.reserve(files.size());
        written.reserve(files.size());
        for (const auto& [name, content] : files) {
            writing = name;
            // So that nothing is allocated once the journal stands.
            records.makeRoomFor(name);
            setAsideFolderAt(name);
            const File& temporary = written.emplace_back(File::createUniqueIn(hold.folder(), entries::temporaryPrefix));
            replacements.push_back({temporary.getPath().string(), name});
            temporary.write(content);
            flush(temporary);
        }
        // One file is replaced at a stroke without help.
        writing = journalName;
        if (replacements.size() > 1) writeJournal(journalOf(replacements));
        return CommitOutcome::Written;
    } catch (const std::system_error& failed) {
        hold.tellOfFailure(writing, failed.code().message());
        outcome = outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        hold.tellOfFailure(writing, "memory ran out");
    }
    removeTemporaries();  // The journal's own too, if that was the write that failed.
    return outcome;
}

// Once the journal is on the disk, a failure here leaves it, so that the next commit or the next start finishes the
// change.
CommitOutcome ChangeWriter::moveIntoPlace(const std::vector<Replacement>& replacements,
                                          const std::vector<File>& written, FileRecords& records) {
    try {
        for (std::size_t index = 0; index < replacements.size(); ++index) {
            rename(replacements[index].temporary, replacements[index].name);
            records.learn(replacements[index].name, written[index].status());
        }
        flushFolder();
        remove(journalName);
        return CommitOutcome::Written;
    } catch (const std::system_error& failed) {
        log::error("Cannot finish writing %s: %s", hold.describe(), failed.code().message());
        return outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        hold.tellOfFailure({}, "memory ran out");
    }
    return CommitOutcome::Failed;
}

// A folder in the file's place would stop every commit of it.
void ChangeWriter::setAsideFolderAt(const std::string& name) {
    if (entries::typeOf(hold.folder(), name) == fs::file_type::directory) {
        log::warning("%s is a folder: it is kept as %s", hold.describe(name), entries::moveAside(hold.folder(), name));
    }
}

void ChangeWriter::put(const Replacement& replacement) {
    setAsideFolderAt(replacement.name);
    rename(replacement.temporary, replacement.name);
}

void ChangeWriter::rename(const std::string& from, const std::string& to) const {
    checkedCall([&] { return ::renameat(hold.folder(), from.c_str(), hold.folder(), to.c_str()); });
}

// A file, or an empty folder. What is gone already has been removed.
void ChangeWriter::remove(const std::string& name) const {
    if (::unlinkat(hold.folder(), name.c_str(), 0) == 0 || errno == ENOENT) return;
    if (errno != EISDIR || ::unlinkat(hold.folder(), name.c_str(), AT_REMOVEDIR) != 0) throwLastSystemError();
}

// While a journal stands, what it names is the change itself, made but not yet in place, and stays until a commit or a
// start has carried it through.
void ChangeWriter::removeTemporaries() const {
    std::vector<std::string> named;
    std::vector<std::string> names;
    try {
        if (entries::typeOf(hold.folder(), journalName) != fs::file_type::not_found) {
            const Journal journal = readJournal();
            if (!journal.fault.empty()) return;
            for (const Replacement& replacement : journal.replacements) named.push_back(replacement.temporary);
        }
        names = entries::namesIn(hold.folder());
    } catch (const std::system_error&) {
        return;  // Nothing is known to be free.
    } catch (const std::bad_alloc&) {
        return;  // What is left is removed by a later start.
    }
    for (const std::string& name : names) {
        if (!name.starts_with(entries::temporaryPrefix) || std::ranges::find(named, name) != named.end()) continue;
        try {
            remove(name);
        } catch (const std::system_error&) {
        }
    }
}

std::string ChangeWriter::setAside(std::string_view name) {
    try {
        const std::string file(name);
        std::string newName = entries::unusedNameFor(hold.folder(), name);
        // A second name leaves no gap before the file is replaced; not every file system offers one, nor can a folder
        // have one.
        if (::linkat(hold.folder(), file.c_str(), hold.folder(), newName.c_str(), 0) != 0) rename(file, newName);
        flushFolder();
        return newName;
    } catch (const std::system_error& failure) {
        failTo("set aside", hold.describe(name), failure);
    }
}

template <class Flush>
void ChangeWriter::timeFlush(Flush flush) {
    const auto start = std::chrono::steady_clock::now();
    flush();
    flushTime += std::chrono::steady_clock::now() - start;
}

void ChangeWriter::flush(const File& file) {
    timeFlush([&] { file.flush(); });
}

void ChangeWriter::flushFolder() {
    timeFlush([&] { checkedCall([&] { return fsync(hold.folder()); }); });
}

}  // namespace engine
