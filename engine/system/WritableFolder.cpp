#include "engine/system/WritableFolder.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/system/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".unfinished-write-";
/// The file by which the folder was held before the hold moved to the folder itself. It is left as it stands, and no
/// commit writes it.
constexpr std::string_view formerLockName = ".in-use";

/// Names the new files of a change, each beside the file that it replaces. Once it is on the disk the change counts as
/// made, and a start after a kill carries it through.
constexpr std::string_view journalName = ".change";
constexpr std::string_view journalEnd = "end";

[[noreturn]] void fail(std::string_view what, const fs::path& path, const std::system_error& failure) {
    throw Error(fmt::format("Cannot {} {}: {}", what, path.string(), failure.code().message()));
}

std::system_error lastSystemError() {
    return {errno, std::generic_category()};
}

/// Far more than the journal of a change of every file.
constexpr std::uintmax_t maxJournalBytes = 64 << 10;

constexpr std::string_view setAsideMark = ".damaged-";

/// A name of a file directly in the folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

/// `NAME.damaged-N`.
bool isSetAside(std::string_view name) {
    const std::size_t mark = name.rfind(setAsideMark);
    if (mark == std::string_view::npos || mark + setAsideMark.size() == name.size()) return false;
    return std::ranges::all_of(name.substr(mark + setAsideMark.size()), [](char c) { return c >= '0' && c <= '9'; });
}

/// What stands there, not following a link; `not_found` when nothing does.
fs::file_type typeOf(const fs::path& path) {
    return fs::symlink_status(path).type();
}

}  // namespace

/// A name that a commit may write: one of the program's own files in the folder, and none of the folder's own.
bool WritableFolder::isWritable(std::string_view name) const {
    return isPlainName(name) && name != formerLockName && name != journalName && !name.starts_with(temporaryPrefix) &&
           !isSetAside(name) && isOwnFile(name);
}

/// The replacements that a journal names, or nothing when it is unfinished or names anything else.
std::optional<std::vector<WritableFolder::Replacement>> WritableFolder::parseJournal(std::string_view text) const {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    if (!text.empty() || lines.empty() || lines.back() != journalEnd || lines.size() % 2 != 1) return std::nullopt;

    std::vector<Replacement> replacements;
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
        // Only what a commit writes: a temporary and the name of a file that it replaces, both in this folder.
        const std::string_view temporary = lines[line];
        const std::string_view name = lines[line + 1];
        if (!temporary.starts_with(temporaryPrefix) || !isPlainName(temporary) || !isWritable(name))
            return std::nullopt;
        replacements.push_back({std::string(temporary), std::string(name)});
    }
    return replacements;
}

std::string WritableFolder::journalOf(const std::vector<Replacement>& replacements) {
    std::string text;
    for (const Replacement& replacement : replacements)
        text += fmt::format("{}\n{}\n", replacement.temporary, replacement.name);
    return text + fmt::format("{}\n", journalEnd);
}

WritableFolder::Change::Change(WritableFolder& folder) : folder(folder), exceptionsBefore(std::uncaught_exceptions()) {
    ++folder.openChanges;
}

WritableFolder::Change::~Change() {
    --folder.openChanges;
    // What cut it short is the program's to tell.
    if (std::uncaught_exceptions() > exceptionsBefore && !std::exchange(folder.isCutShort, true))
        log::debug("A change was cut short: nothing more is written to %s", folder.folder.string());
    if (folder.openChanges == 0 && folder.hasNews) folder.commit();
}

WritableFolder::WritableFolder(fs::path folder, OwnFiles isOwnFile)
    : folder(std::move(folder)), isOwnFile(std::move(isOwnFile)) {
    if (!this->isOwnFile) throw std::invalid_argument("A writable folder needs to know the program's own files");
    try {
        fs::create_directories(this->folder);
        lock();
        File::createUnique(pathOf(temporaryPrefix));  // Only writing proves that writing works.
        carryThroughJournal();
        removeTemporaries();
    } catch (const std::system_error& failure) {
        if (heldFolder >= 0) close(heldFolder);
        fail("write to the folder", this->folder, failure);
    } catch (...) {
        if (heldFolder >= 0) close(heldFolder);
        throw;
    }
}

WritableFolder::~WritableFolder() {
    if (heldFolder >= 0) close(heldFolder);
}

// The lock is held on the folder itself, which no entry in it can remove, replace or stand in for. The system lets go
// of it when the program ends, however it ends.
void WritableFolder::lock() {
    heldFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (heldFolder < 0) throw lastSystemError();
    if (flock(heldFolder, LOCK_EX | LOCK_NB) == 0) return;
    const std::system_error failure = lastSystemError();
    close(std::exchange(heldFolder, -1));
    if (failure.code() != std::errc::operation_would_block) throw failure;
    throw Error(fmt::format("Another copy of the game is using the saves in {}", folder.string()));
}

fs::path WritableFolder::pathOf(std::string_view name) const {
    return folder / name;
}

std::optional<std::string> WritableFolder::read(std::string_view name) const {
    if (const auto found = gathered.find(name); found != gathered.end()) return found->second;
    try {
        if (typeOf(pathOf(name)) == fs::file_type::not_found) return std::nullopt;
        // Nothing else is opened: opening a device may do anything, and a link to nothing cannot be opened at all.
        std::error_code unresolved;
        const fs::file_status status = fs::status(pathOf(name), unresolved);
        if (unresolved && unresolved != std::errc::no_such_file_or_directory &&
            unresolved != std::errc::too_many_symbolic_link_levels)
            throw std::system_error(unresolved);
        if (status.type() != fs::file_type::regular) File::refuse(File::Refusal::NotRegular);
        return File::open(pathOf(name)).readAll();
    } catch (const std::system_error& failure) {
        if (failure.code().category() == File::refusals()) {
            throw UnusableFile(fmt::format("Cannot read {}: {}", pathOf(name).string(), failure.code().message()));
        }
        fail("read", pathOf(name), failure);
    }
}

bool WritableFolder::replace(std::string_view name, std::string_view content) {
    if (!isWritable(name)) throw std::logic_error(fmt::format("{} is none of the program's own files", name));
    gathered.insert_or_assign(std::string(name), std::string(content));
    if (const auto found = owed.find(name); found != owed.end()) owed.erase(found);
    hasNews = true;
    return openChanges > 0 || commit();
}

void WritableFolder::settle(std::string_view name) {
    if (const auto found = owed.find(name); found != owed.end()) {
        owed.erase(found);
        hasNews = true;
    }
}

void WritableFolder::owe(std::string_view name) {
    owed.emplace(name);
    hasNews = true;
}

bool WritableFolder::commit() {
    hasNews = false;
    if (isCutShort) return false;
    remakeOwed();
    if (gathered.empty() && owed.empty()) return true;
    if (!owed.empty()) {
        log::error("Cannot write %s: %s could not be made, and the change waits for it", folder.string(),
                   *owed.begin());
        reportCommit(false);
        return false;
    }

    const std::optional<std::vector<Replacement>> replacements = writeTemporaries();
    const bool hasWorked = replacements && moveIntoPlace(*replacements);
    if (hasWorked) gathered.clear();
    reportCommit(hasWorked);
    return hasWorked;
}

// What the remaker replaces joins this commit: it is gathered as within a change, and that change commits nothing of
// its own when it ends.
void WritableFolder::remakeOwed() {
    if (owed.empty() || !remaker) return;
    ++openChanges;
    struct Remaking {
        WritableFolder& folder;
        ~Remaking() {
            --folder.openChanges;
            folder.hasNews = false;
        }
    } const remaking{*this};
    for (const std::string& name : std::vector<std::string>(owed.begin(), owed.end())) remaker(name);
}

// Until the journal is on the disk the change has not been made, and a failure leaves no trace of it.
std::optional<std::vector<WritableFolder::Replacement>> WritableFolder::writeTemporaries() {
    std::vector<Replacement> replacements;
    std::string_view writing = journalName;
    try {
        carryThroughJournal();  // A commit that could not finish its renames.
        for (const auto& [name, content] : gathered) {
            writing = name;
            const File temporary = File::createUnique(pathOf(temporaryPrefix));
            replacements.push_back({temporary.getPath().filename().string(), name});
            temporary.write(content);
            flush(temporary);
        }
        // One file is replaced at a stroke without help.
        writing = journalName;
        if (replacements.size() > 1) writeJournal(journalOf(replacements));
        return replacements;
    } catch (const std::system_error& failure) {
        log::error("Cannot write %s: %s", pathOf(writing).string(), failure.code().message());
        removeTemporaries();  // The journal's own too, if that was the write that failed.
        return std::nullopt;
    }
}

// Once the journal is on the disk, a failure here leaves it, so that the next commit or the next start finishes the
// change.
bool WritableFolder::moveIntoPlace(const std::vector<Replacement>& replacements) {
    try {
        for (const Replacement& replacement : replacements) put(replacement);
        flushFolder();
        fs::remove(pathOf(journalName));
        return true;
    } catch (const std::system_error& failure) {
        log::error("Cannot finish writing %s: %s", folder.string(), failure.code().message());
        return false;
    }
}

// A folder in the file's place would stop every commit of it.
void WritableFolder::put(const Replacement& replacement) {
    const fs::path temporary = pathOf(replacement.temporary);
    const fs::path path = pathOf(replacement.name);
    if (typeOf(path) == fs::file_type::directory)
        log::warning("%s is a folder: it is kept as %s", path.string(), moveAside(replacement.name));
    fs::rename(temporary, path);
}

void WritableFolder::writeJournal(const std::string& text) {
    const File temporary = File::createUnique(pathOf(temporaryPrefix));
    temporary.write(text);
    flush(temporary);
    fs::rename(temporary.getPath(), pathOf(journalName));
    flushFolder();
}

WritableFolder::Journal WritableFolder::readJournal() const {
    const fs::path journal = pathOf(journalName);
    if (typeOf(journal) != fs::file_type::regular) return {.replacements = {}, .fault = "it is not a regular file"};
    if (fs::file_size(journal) > maxJournalBytes) return {.replacements = {}, .fault = "it is far too large"};
    std::optional<std::vector<Replacement>> replacements;
    try {
        replacements = parseJournal(File::open(journal).readAll());
    } catch (const std::system_error& failure) {
        if (failure.code().category() != File::refusals()) throw;
        return {.replacements = {}, .fault = failure.code().message()};
    }
    if (!replacements) return {.replacements = {}, .fault = "it names what no commit writes"};
    for (const Replacement& replacement : *replacements) {
        const fs::file_type type = typeOf(pathOf(replacement.temporary));
        if (type != fs::file_type::not_found && type != fs::file_type::regular)
            return {.replacements = {}, .fault = fmt::format("{} is not a regular file", replacement.temporary)};
    }
    return {.replacements = std::move(*replacements), .fault = {}};
}

// A journal that no commit wrote is kept aside, and nothing that it names is touched.
void WritableFolder::carryThroughJournal() {
    const fs::path journal = pathOf(journalName);
    if (typeOf(journal) == fs::file_type::not_found) return;
    const Journal read = readJournal();
    if (!read.fault.empty()) {
        log::warning("The journal %s is none that a commit writes (%s): it is kept as %s and not carried out",
                     journal.string(), read.fault, moveAside(journalName));
        return;
    }
    for (const Replacement& replacement : read.replacements) {
        // One that is missing was moved into place before the change was cut short.
        if (typeOf(pathOf(replacement.temporary)) != fs::file_type::not_found) put(replacement);
    }
    flushFolder();
    fs::remove(journal);
}

std::string WritableFolder::unusedNameFor(std::string_view name) const {
    for (int number = 1;; ++number) {
        std::string newName = fmt::format("{}{}{}", name, setAsideMark, number);
        if (typeOf(pathOf(newName)) == fs::file_type::not_found) return newName;
    }
}

std::string WritableFolder::setAside(std::string_view name) {
    try {
        std::string newName = unusedNameFor(name);
        // A second name leaves no gap before the file is replaced; not every file system offers one, nor can a folder
        // have one.
        std::error_code unlinkable;
        fs::create_hard_link(pathOf(name), pathOf(newName), unlinkable);
        if (unlinkable) fs::rename(pathOf(name), pathOf(newName));
        flushFolder();
        return newName;
    } catch (const std::system_error& failure) {
        fail("set aside", pathOf(name), failure);
    }
}

std::string WritableFolder::moveAside(std::string_view name) {
    std::string newName = unusedNameFor(name);
    fs::rename(pathOf(name), pathOf(newName));
    flushFolder();
    return newName;
}

// While a journal stands, what it names is the change itself, made but not yet in place, and stays until a commit or a
// start has carried it through.
void WritableFolder::removeTemporaries() const {
    std::vector<std::string> named;
    try {
        if (typeOf(pathOf(journalName)) != fs::file_type::not_found) {
            const Journal journal = readJournal();
            if (!journal.fault.empty()) return;
            for (const Replacement& replacement : journal.replacements) named.push_back(replacement.temporary);
        }
    } catch (const std::system_error&) {
        return;  // Nothing is known to be free.
    }
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(temporaryPrefix) && std::ranges::find(named, name) == named.end())
            fs::remove(entry.path(), ignored);
    }
}

void WritableFolder::flush(const File& file) {
    const auto start = std::chrono::steady_clock::now();
    file.flush();
    flushTime += std::chrono::steady_clock::now() - start;
}

void WritableFolder::flushFolder() {
    flush(File::open(folder));
}

void WritableFolder::reportCommit(bool hasWorked) const {
    if (commitListener) commitListener(hasWorked);
}

}  // namespace engine
