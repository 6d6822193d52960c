#include "engine/system/WritableFolder.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/system/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".unfinished-write-";
/// Held beside the folder itself: an earlier version of the program holds only this, and a lock on a file reaches the
/// server of a folder shared over the network, where one on a folder does not. No commit writes it.
const std::string lockName = ".in-use";

/// Names the new files of a change, each beside the file that it replaces. Once it is on the disk the change counts as
/// made, and a start after a kill carries it through.
const std::string journalName = ".change";
constexpr std::string_view journalEnd = "end";

[[noreturn]] void fail(std::string_view what, const fs::path& path, const std::system_error& failure) {
    throw Error(fmt::format("Cannot {} {}: {}", what, path.string(), failure.code().message()));
}

/// Logs, if memory allows, why the file of that name, or the folder, could not be written.
void tellOfFailure(const fs::path& folder, std::string_view name, std::string_view reason) noexcept {
    try {
        log::error("Cannot write %s: %s", (folder / name).string(), reason);
    } catch (...) {
    }
}

void tellOfShortage(const fs::path& folder, std::string_view name = {}) noexcept {
    tellOfFailure(folder, name, "memory ran out");
}

/// Calls `call`, and logs what it throws, if memory allows.
template <class Call>
void logThrown(const fs::path& folder, Call call) noexcept {
    try {
        call();
    } catch (const std::bad_alloc&) {
        tellOfShortage(folder);
    } catch (const std::exception& thrown) {
        tellOfFailure(folder, {}, thrown.what());
    } catch (...) {
        tellOfFailure(folder, {}, "what is no exception was thrown");
    }
}

/// Why a commit that failed for that reason did.
WritableFolder::Outcome outcomeOf(const std::system_error& failure) {
    const bool isFull = failure.code().category() == std::generic_category() &&
                        (failure.code().value() == ENOSPC || failure.code().value() == EDQUOT);
    return isFull ? WritableFolder::Outcome::OutOfRoom : WritableFolder::Outcome::Failed;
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

/// The status of what stands under the name in the folder, or nothing when nothing does. `flags` are `fstatat`'s.
std::optional<struct stat> statusIn(int folder, const std::string& name, int flags) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, flags) == 0) return status;
    if (errno == ENOENT) return std::nullopt;
    throwLastSystemError();
}

fs::file_type typeIn(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return fs::file_type::regular;
        case S_IFDIR: return fs::file_type::directory;
        case S_IFLNK: return fs::file_type::symlink;
        case S_IFIFO: return fs::file_type::fifo;
        case S_IFSOCK: return fs::file_type::socket;
        case S_IFBLK: return fs::file_type::block;
        case S_IFCHR: return fs::file_type::character;
        default: return fs::file_type::unknown;
    }
}

std::chrono::system_clock::time_point lastWrittenIn(const struct stat& status) {
    const auto since = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

}  // namespace

/// A name that a commit may write: one of the program's own files in the folder, and none of the folder's own.
bool WritableFolder::isWritable(std::string_view name) const {
    return isPlainName(name) && name != lockName && name != journalName && !name.starts_with(temporaryPrefix) &&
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
        File::createUniqueIn(heldFolder, temporaryPrefix);  // Only writing proves that writing works.
        carryThroughJournal();
        removeTemporaries();
    } catch (const std::system_error& failure) {
        letGo();
        fail("write to the folder", this->folder, failure);
    } catch (...) {
        letGo();
        throw;
    }
}

WritableFolder::~WritableFolder() {
    letGo();
}

void WritableFolder::letGo() {
    for (int* held : {&heldLockFile, &heldFolder}) {
        if (*held >= 0) close(std::exchange(*held, -1));
    }
}

// The folder is held first, so that only its holder ever touches `.in-use`. Neither lock can be removed, replaced or
// stood in for by what is done to the entries of the folder, and the system lets go of both when the program ends,
// however it ends.
void WritableFolder::lock() {
    heldFolder = checkedCall([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    hold(heldFolder);
    holdLockFile();
}

void WritableFolder::holdLockFile() {
    if (const fs::file_type type = typeOf(lockName); type != fs::file_type::not_found && type != fs::file_type::regular)
        log::warning("The lock %s is not a regular file: it is kept as %s", pathOf(lockName).string(),
                     moveAside(lockName));
    try {
        heldLockFile = checkedCall([&] {
            return ::openat(heldFolder, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        });
    } catch (const std::system_error& failure) {
        fail("hold the lock", pathOf(lockName), failure);
    }
    struct stat status {};
    checkedCall([&] { return fstat(heldLockFile, &status); });
    if (!S_ISREG(status.st_mode)) {
        throw Error(fmt::format("Cannot hold the lock {}: it is not a regular file", pathOf(lockName).string()));
    }
    hold(heldLockFile);
}

void WritableFolder::hold(int descriptor) const {
    if (!tryToHold(descriptor))
        throw Error(fmt::format("Another copy of the game is using the saves in {}", folder.string()));
}

// False when another program holds it.
bool WritableFolder::tryToHold(int descriptor) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) throwLastSystemError();
    return false;
}

fs::path WritableFolder::pathOf(std::string_view name) const {
    return folder / name;
}

fs::file_type WritableFolder::typeOf(const std::string& name) const {
    const std::optional<struct stat> status = statusIn(heldFolder, name, AT_SYMLINK_NOFOLLOW);
    return status ? typeIn(*status) : fs::file_type::not_found;
}

std::vector<WritableFolder::Entry> WritableFolder::list() const {
    try {
        const int listing = checkedCall([&] { return ::openat(heldFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(listing), closedir);
        if (!entries) {
            const int reason = errno;
            close(listing);
            throwSystemError(reason);
        }
        std::vector<Entry> listed;
        errno = 0;
        while (const dirent* entry = readdir(entries.get())) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::string named(name);
            struct stat status {};
            const bool isThere = fstatat(heldFolder, named.c_str(), &status, 0) == 0;
            listed.push_back(
                {std::move(named), isThere ? lastWrittenIn(status) : std::chrono::system_clock::time_point{}});
            errno = 0;
        }
        if (errno != 0) throwLastSystemError();
        return listed;
    } catch (const std::system_error& failure) {
        fail("list", folder, failure);
    }
}

bool WritableFolder::contains(std::string_view name) const {
    const std::string file(name);
    try {
        return statusIn(heldFolder, file, 0).has_value();
    } catch (const std::system_error& failure) {
        fail("read", pathOf(name), failure);
    }
}

std::optional<std::string> WritableFolder::read(std::string_view name) const {
    if (const auto found = gathered.find(name); found != gathered.end()) return found->second;
    const std::string file(name);
    try {
        if (typeOf(file) == fs::file_type::not_found) return std::nullopt;
        // Nothing else is opened: opening a device may do anything, and a link to nothing cannot be opened at all.
        std::optional<struct stat> status;
        try {
            status = statusIn(heldFolder, file, 0);
        } catch (const std::system_error& unresolved) {
            if (unresolved.code() != std::errc::too_many_symbolic_link_levels) throw;
        }
        if (!status || !S_ISREG(status->st_mode)) File::refuse(File::Refusal::NotRegular);
        return File::openIn(heldFolder, file).readAll();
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
    // A file settled since the last commit, or one owed still, is something to make good.
    const bool isMakingGood = std::exchange(hasNews, false) || !owed.empty();
    if (isCutShort) return false;
    std::optional<Outcome> outcome = Outcome::Failed;
    logThrown(folder, [&] { outcome = commitGathered(); });
    if (outcome || isMakingGood) reportCommit(outcome.value_or(Outcome::Written));
    return outcome.value_or(Outcome::Written) == Outcome::Written;
}

// Nothing when there was nothing to write.
std::optional<WritableFolder::Outcome> WritableFolder::commitGathered() {
    failure = Outcome::Failed;
    if (gathered.empty() && owed.empty()) return std::nullopt;
    if (!isStillThere()) return failure;
    remakeOwed();
    if (gathered.empty() && owed.empty()) return std::nullopt;
    if (!owed.empty()) {
        log::error("Cannot write %s: %s could not be made, and the change waits for it", folder.string(),
                   *owed.begin());
        return Outcome::Failed;
    }
    return writeGathered() ? Outcome::Written : failure;
}

// A folder that has been removed takes no file. One made anew at its path holds none of the program's files, and is
// given all of them.
bool WritableFolder::isStillThere() {
    struct stat status {};
    checkedCall([&] { return fstat(heldFolder, &status); });
    if (status.st_nlink > 0) return true;
    if (!takeFolderMadeAgain()) return false;
    if (remadeListener) remadeListener();
    return true;
}

// Only a folder that this program makes is taken. Whatever else stands at the path, be it the folder of another copy
// that started there or a link, holds what is not this program's to write over, and is left alone for as long as it
// stands there.
bool WritableFolder::takeFolderMadeAgain() {
    try {
        if (const fs::path above = folder.parent_path(); !above.empty()) fs::create_directories(above);
        const bool isMade = ::mkdir(folder.c_str(), 0777) == 0;
        if (!isMade && errno != EEXIST) throwLastSystemError();
        if (isMade && takeOver(checkedCall(
                          [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }))) {
            log::warning("The folder %s was removed during play: it is made again, and the whole game is written to it",
                         folder.string());
            return true;
        }
    } catch (const std::system_error& unmade) {
        log::error("Cannot write %s: it was removed, and cannot be made again: %s", folder.string(),
                   unmade.code().message());
        failure = outcomeOf(unmade);
        return false;
    }
    failure = whatStandsInItsPlace();
    log::error("Cannot write %s: it was removed, and %s stands in its place", folder.string(),
               failure == Outcome::TakenByAnotherCopy ? "the folder of another copy of the game" : "something else");
    return false;
}

WritableFolder::Outcome WritableFolder::whatStandsInItsPlace() const {
    struct stat status {};
    const bool isFolder = ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    const bool isHeld = isFolder && ::lstat((folder / lockName).c_str(), &status) == 0;
    return isHeld ? Outcome::TakenByAnotherCopy : Outcome::Failed;
}

// The new folder is held, with its `.in-use`, before the removed one is let go of. One that another copy holds, or
// that holds anything already, is not the one that was made, and is let go of at once.
bool WritableFolder::takeOver(int madeFolder) {
    const int removedFolder = std::exchange(heldFolder, madeFolder);
    const int removedLockFile = std::exchange(heldLockFile, -1);
    const auto keepRemoved = [&] {
        letGo();
        heldFolder = removedFolder;
        heldLockFile = removedLockFile;
    };
    try {
        if (!tryToHold(heldFolder) || !list().empty()) {
            keepRemoved();
            return false;
        }
        holdLockFile();
    } catch (...) {
        keepRemoved();
        throw;
    }
    for (const int removed : {removedLockFile, removedFolder}) {
        if (removed >= 0) close(removed);
    }
    return true;
}

bool WritableFolder::writeGathered() {
    const std::optional<std::vector<Replacement>> replacements = writeTemporaries();
    const bool hasWorked = replacements && moveIntoPlace(*replacements);
    if (hasWorked) gathered.clear();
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
            const File temporary = File::createUniqueIn(heldFolder, temporaryPrefix);
            replacements.push_back({temporary.getPath().string(), name});
            temporary.write(content);
            flush(temporary);
        }
        // One file is replaced at a stroke without help.
        writing = journalName;
        if (replacements.size() > 1) writeJournal(journalOf(replacements));
        return replacements;
    } catch (const std::system_error& failed) {
        log::error("Cannot write %s: %s", pathOf(writing).string(), failed.code().message());
        failure = outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        tellOfShortage(folder, writing);
    }
    removeTemporaries();  // The journal's own too, if that was the write that failed.
    return std::nullopt;
}

// Once the journal is on the disk, a failure here leaves it, so that the next commit or the next start finishes the
// change.
bool WritableFolder::moveIntoPlace(const std::vector<Replacement>& replacements) {
    try {
        for (const Replacement& replacement : replacements) put(replacement);
        flushFolder();
        remove(journalName);
        return true;
    } catch (const std::system_error& failed) {
        log::error("Cannot finish writing %s: %s", folder.string(), failed.code().message());
        failure = outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        tellOfShortage(folder);
    }
    return false;
}

// A folder in the file's place would stop every commit of it.
void WritableFolder::put(const Replacement& replacement) {
    if (typeOf(replacement.name) == fs::file_type::directory) {
        log::warning("%s is a folder: it is kept as %s", pathOf(replacement.name).string(),
                     moveAside(replacement.name));
    }
    rename(replacement.temporary, replacement.name);
}

void WritableFolder::rename(const std::string& from, const std::string& to) const {
    checkedCall([&] { return ::renameat(heldFolder, from.c_str(), heldFolder, to.c_str()); });
}

// A file, or an empty folder. What is gone already has been removed.
void WritableFolder::remove(const std::string& name) const {
    if (::unlinkat(heldFolder, name.c_str(), 0) == 0 || errno == ENOENT) return;
    if (errno != EISDIR || ::unlinkat(heldFolder, name.c_str(), AT_REMOVEDIR) != 0) throwLastSystemError();
}

void WritableFolder::writeJournal(const std::string& text) {
    const File temporary = File::createUniqueIn(heldFolder, temporaryPrefix);
    temporary.write(text);
    flush(temporary);
    rename(temporary.getPath().string(), journalName);
    flushFolder();
}

WritableFolder::Journal WritableFolder::readJournal() const {
    const std::optional<struct stat> status = statusIn(heldFolder, journalName, AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISREG(status->st_mode)) return {.replacements = {}, .fault = "it is not a regular file"};
    if (static_cast<std::uintmax_t>(status->st_size) > maxJournalBytes)
        return {.replacements = {}, .fault = "it is far too large"};
    std::optional<std::vector<Replacement>> replacements;
    try {
        replacements = parseJournal(File::openIn(heldFolder, journalName).readAll());
    } catch (const std::system_error& failure) {
        if (failure.code().category() != File::refusals()) throw;
        return {.replacements = {}, .fault = failure.code().message()};
    }
    if (!replacements) return {.replacements = {}, .fault = "it names what no commit writes"};
    for (const Replacement& replacement : *replacements) {
        const fs::file_type type = typeOf(replacement.temporary);
        if (type != fs::file_type::not_found && type != fs::file_type::regular)
            return {.replacements = {}, .fault = fmt::format("{} is not a regular file", replacement.temporary)};
    }
    return {.replacements = std::move(*replacements), .fault = {}};
}

// A journal that no commit wrote is kept aside, and nothing that it names is touched.
void WritableFolder::carryThroughJournal() {
    if (typeOf(journalName) == fs::file_type::not_found) return;
    const Journal read = readJournal();
    if (!read.fault.empty()) {
        log::warning("The journal %s is none that a commit writes (%s): it is kept as %s and not carried out",
                     pathOf(journalName).string(), read.fault, moveAside(journalName));
        return;
    }
    for (const Replacement& replacement : read.replacements) {
        // One that is missing was moved into place before the change was cut short.
        if (typeOf(replacement.temporary) != fs::file_type::not_found) put(replacement);
    }
    flushFolder();
    remove(journalName);
}

std::string WritableFolder::unusedNameFor(std::string_view name) const {
    for (int number = 1;; ++number) {
        std::string newName = fmt::format("{}{}{}", name, setAsideMark, number);
        if (typeOf(newName) == fs::file_type::not_found) return newName;
    }
}

std::string WritableFolder::setAside(std::string_view name) {
    try {
        const std::string file(name);
        std::string newName = unusedNameFor(name);
        // A second name leaves no gap before the file is replaced; not every file system offers one, nor can a folder
        // have one.
        if (::linkat(heldFolder, file.c_str(), heldFolder, newName.c_str(), 0) != 0) rename(file, newName);
        flushFolder();
        return newName;
    } catch (const std::system_error& failure) {
        fail("set aside", pathOf(name), failure);
    }
}

std::string WritableFolder::moveAside(const std::string& name) {
    std::string newName = unusedNameFor(name);
    rename(name, newName);
    flushFolder();
    return newName;
}

// While a journal stands, what it names is the change itself, made but not yet in place, and stays until a commit or a
// start has carried it through.
void WritableFolder::removeTemporaries() const {
    std::vector<std::string> named;
    std::vector<Entry> entries;
    try {
        if (typeOf(journalName) != fs::file_type::not_found) {
            const Journal journal = readJournal();
            if (!journal.fault.empty()) return;
            for (const Replacement& replacement : journal.replacements) named.push_back(replacement.temporary);
        }
        entries = list();
    } catch (const std::system_error&) {
        return;  // Nothing is known to be free.
    } catch (const Error&) {
        return;
    } catch (const std::bad_alloc&) {
        return;  // What is left is removed by a later start.
    }
    for (const Entry& entry : entries) {
        if (!entry.name.starts_with(temporaryPrefix) || std::ranges::find(named, entry.name) != named.end()) continue;
        try {
            remove(entry.name);
        } catch (const std::system_error&) {
        }
    }
}

template <class Flush>
void WritableFolder::timeFlush(Flush flush) {
    const auto start = std::chrono::steady_clock::now();
    flush();
    flushTime += std::chrono::steady_clock::now() - start;
}

void WritableFolder::flush(const File& file) {
    timeFlush([&] { file.flush(); });
}

void WritableFolder::flushFolder() {
    timeFlush([&] { checkedCall([&] { return fsync(heldFolder); }); });
}

void WritableFolder::reportCommit(Outcome outcome) const {
    if (commitListener) logThrown(folder, [&] { commitListener(outcome); });
}

}  // namespace engine
