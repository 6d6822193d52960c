#include "engine/system/WritableFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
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
        log::error("Cannot write %s: %s", (name.empty() ? folder : folder / name).string(), reason);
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
        tellOfFailure(folder, {}, "something other than an exception was thrown");
    }
}

/// Why a commit that failed for that reason did.
WritableFolder::Outcome outcomeOf(const std::system_error& failure) {
    const std::error_condition reason = failure.code().default_error_condition();
    const bool isFull =
        reason.category() == std::generic_category() && (reason.value() == ENOSPC || reason.value() == EDQUOT);
    return isFull ? WritableFolder::Outcome::OutOfRoom : WritableFolder::Outcome::Failed;
}

/// Sixteen bytes drawn at random, in hexadecimal, and the end of a line.
std::string drawMark() {
    std::array<unsigned char, 16> drawn{};
    checkedCall([&] { return getrandom(drawn.data(), drawn.size(), 0); });
    std::string mark;
    for (const unsigned char byte : drawn) mark += fmt::format("{:02x}", byte);
    return mark + '\n';
}

/// The folder at the path, opened and never through a link.
Descriptor openFolderAt(const fs::path& path) {
    return Descriptor(
        checkedCall([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
}

/// `.in-use` in the folder, made when it is missing and never opened through a link; `flags` are added to `openat`'s.
Descriptor openLockFileIn(int folder, int flags = 0) {
    Descriptor lockFile(checkedCall([&] {
        return ::openat(folder, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags, 0644);
    }));
    struct stat status {};
    checkedCall([&] { return fstat(lockFile.get(), &status); });
    if (!S_ISREG(status.st_mode)) File::refuse(File::Refusal::NotRegular);
    return lockFile;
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

using Listing = std::unique_ptr<DIR, int (*)(DIR*)>;

/// The entries of a folder that is held open, to be read with `readdir`.
Listing listingOf(int folder) {
    const int listing = checkedCall([&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    Listing entries(fdopendir(listing), closedir);
    if (!entries) {
        const int reason = errno;
        close(listing);
        throwSystemError(reason);
    }
    return entries;
}

/// Whether the folder holds no entry, or only one of that name.
bool holdsNothingBut(int folder, std::string_view name) {
    const Listing entries = listingOf(folder);
    errno = 0;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view found = entry->d_name;
        if (found != "." && found != ".." && found != name) return false;
    }
    if (errno != 0) throwLastSystemError();
    return true;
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
        mark = drawMark();
        fs::create_directories(this->folder);
        // The folder is held first, so that only its holder ever touches `.in-use`.
        held.folder =
            Descriptor(checkedCall([&] { return ::open(this->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
        holdOrRefuse(held.folder.get());
        holdLockFile();
        File::createUniqueIn(held.folder.get(), temporaryPrefix);  // Only writing proves that writing works.
        carryThroughJournal();
        removeTemporaries();
    } catch (const std::system_error& failure) {
        fail("write to the folder", this->folder, failure);
    }
}

WritableFolder::~WritableFolder() = default;

// Neither lock can be removed, replaced or stood in for by what is done to the entries of the folder, and the system
// lets go of both when the program ends, however it ends.
void WritableFolder::holdLockFile() {
    if (const fs::file_type type = typeOf(lockName); type != fs::file_type::not_found && type != fs::file_type::regular)
        log::warning("The lock %s is not a regular file: it is kept as %s", pathOf(lockName).string(),
                     moveAside(lockName));
    try {
        held.lockFile = openLockFileIn(held.folder.get());
    } catch (const std::system_error& failure) {
        fail("hold the lock", pathOf(lockName), failure);
    }
    holdOrRefuse(held.lockFile.get());
    writeMark(held.lockFile.get());
}

// A mark that cannot be written only keeps the folder from being known as this run's own once it has been put back.
void WritableFolder::writeMark(int lockFile) const {
    if (::pwrite(lockFile, mark.data(), mark.size(), 0) == static_cast<ssize_t>(mark.size()) &&
        ::ftruncate(lockFile, static_cast<off_t>(mark.size())) == 0)
        return;
    const std::error_code reason(errno, std::generic_category());
    log::warning("Cannot mark the lock %s as this run's: %s", pathOf(lockName).string(), reason.message());
}

bool WritableFolder::holdsMark(int lockFile) const {
    std::array<char, 64> content{};
    const ssize_t length = checkedCall([&] { return ::pread(lockFile, content.data(), content.size(), 0); });
    return std::string_view(content.data(), static_cast<std::size_t>(length)) == mark;
}

void WritableFolder::holdOrRefuse(int descriptor) const {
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
    const std::optional<struct stat> status = statusIn(held.folder.get(), name, AT_SYMLINK_NOFOLLOW);
    return status ? typeIn(*status) : fs::file_type::not_found;
}

std::vector<WritableFolder::Entry> WritableFolder::list() const {
    try {
        const Listing entries = listingOf(held.folder.get());
        std::vector<Entry> listed;
        errno = 0;
        while (const dirent* entry = readdir(entries.get())) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::string named(name);
            struct stat status {};
            const bool isThere = fstatat(held.folder.get(), named.c_str(), &status, 0) == 0;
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
        return statusIn(held.folder.get(), file, 0).has_value();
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
            status = statusIn(held.folder.get(), file, 0);
        } catch (const std::system_error& unresolved) {
            if (unresolved.code() != std::errc::too_many_symbolic_link_levels) throw;
        }
        if (!status || !S_ISREG(status->st_mode)) File::refuse(File::Refusal::NotRegular);
        return File::openIn(held.folder.get(), file).readAll();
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
    if (const std::optional<Outcome> failure = keepFolderAtPath()) return failure;
    const bool isWritingWhole = oweWhatIsMissing();
    remakeOwed();
    if (gathered.empty() && owed.empty()) return std::nullopt;
    if (!owed.empty()) {
        log::error("Cannot write %s: %s could not be made, and the change waits for it", folder.string(),
                   *owed.begin());
        return Outcome::Failed;
    }
    const Outcome outcome = writeGathered();
    if (outcome == Outcome::Written && isWritingWhole) isWholeOwed = false;
    return outcome;
}

// Nothing while the folder that is held stands, wherever it stands. One that has been removed takes no file, and the
// folder at the path is taken in its place when it is this program's own; otherwise the commit fails for it.
std::optional<WritableFolder::Outcome> WritableFolder::keepFolderAtPath() {
    struct stat status {};
    checkedCall([&] { return fstat(held.folder.get(), &status); });
    if (status.st_nlink > 0) return std::nullopt;
    const Outcome outcome = takeFolderAtPath(status.st_mode & 07777);
    if (outcome == Outcome::Written) return std::nullopt;
    return outcome;
}

// Written when the folder at the path has been taken. It is made there, with the removed one's mode, when nothing
// stands there.
WritableFolder::Outcome WritableFolder::takeFolderAtPath(unsigned mode) {
    try {
        if (const fs::path above = folder.parent_path(); !above.empty()) fs::create_directories(above);
        if (::mkdir(folder.c_str(), mode) == 0) {
            struct stat status {};
            checkedCall([&] { return ::lstat(folder.c_str(), &status); });
            madeAndLeft = Identity{status.st_dev, status.st_ino};
            return takeMadeFolder(mode);
        }
        if (errno != EEXIST) throwLastSystemError();
        return takeFoundFolder(mode);
    } catch (const std::system_error& unmade) {
        log::error("Cannot write %s: it was removed, and cannot be made again: %s", folder.string(),
                   unmade.code().message());
        return outcomeOf(unmade);
    }
}

// The folder that this program made is taken whole or not at all: one that it cannot take is removed again, so that
// it stands in the way of no later commit. One that another program holds is left to it; one that has come to hold
// anything but an `.in-use` is the folder made no more, and is judged as whatever else stands at the path.
WritableFolder::Outcome WritableFolder::takeMadeFolder(unsigned mode) {
    Hold made;
    bool isLockFileMade = false;
    try {
        made.folder = openFolderAt(folder);
        struct stat status {};
        checkedCall([&] { return fstat(made.folder.get(), &status); });
        if (Identity{status.st_dev, status.st_ino} != madeAndLeft || !holdsNothingBut(made.folder.get(), lockName)) {
            madeAndLeft.reset();
            made = {};
            return takeFoundFolder(mode);
        }
        if ((status.st_mode & 07777) != mode && fchmod(made.folder.get(), mode) != 0)
            log::warning("Cannot give %s the mode of the folder that was removed", folder.string());
        if (!tryToHold(made.folder.get())) return leftAlone(Outcome::TakenByAnotherCopy);
        isLockFileMade = !statusIn(made.folder.get(), lockName, AT_SYMLINK_NOFOLLOW);
        made.lockFile = openLockFileIn(made.folder.get());
        if (!tryToHold(made.lockFile.get())) return leftAlone(Outcome::TakenByAnotherCopy);
        writeMark(made.lockFile.get());
    } catch (...) {
        removeMadeFolder(made, isLockFileMade);
        throw;
    }
    madeAndLeft.reset();
    takeAsOwn(std::move(made));
    log::warning("The folder %s was removed during play: it is made again, and the whole game is written to it",
                 folder.string());
    return Outcome::Written;
}

// Once the `.in-use` made in it is gone, the folder is removed when it is still the one at the path. One that cannot be
// is taken by the next commit.
void WritableFolder::removeMadeFolder(const Hold& made, bool isLockFileMade) noexcept {
    if (isLockFileMade && made.folder.isOpen()) ::unlinkat(made.folder.get(), lockName.c_str(), 0);
    struct stat status {};
    if (::lstat(folder.c_str(), &status) == 0 && Identity{status.st_dev, status.st_ino} == madeAndLeft &&
        ::rmdir(folder.c_str()) == 0)
        madeAndLeft.reset();
}

// What stands at the path is taken when it is the folder that a commit made and left, or this run's own put back: a
// folder whose `.in-use` holds this run's mark, and that no other program holds. Whatever else stands there is left
// alone: a folder that another program holds, or whose `.in-use` holds another run's mark or none, is another copy's.
WritableFolder::Outcome WritableFolder::takeFoundFolder(unsigned mode) {
    struct stat status {};
    checkedCall([&] { return ::lstat(folder.c_str(), &status); });
    if (!S_ISDIR(status.st_mode)) return leftAlone(Outcome::Failed);
    if (Identity{status.st_dev, status.st_ino} == madeAndLeft) return takeMadeFolder(mode);

    Hold found;
    found.folder = openFolderAt(folder);
    if (!tryToHold(found.folder.get())) return leftAlone(Outcome::TakenByAnotherCopy);
    const std::optional<struct stat> lockFile = statusIn(found.folder.get(), lockName, AT_SYMLINK_NOFOLLOW);
    if (!lockFile || !S_ISREG(lockFile->st_mode)) return leftAlone(Outcome::Failed);
    found.lockFile = Descriptor(checkedCall(
        [&] { return ::openat(found.folder.get(), lockName.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }));
    if (!holdsMark(found.lockFile.get()) || !tryToHold(found.lockFile.get()))
        return leftAlone(Outcome::TakenByAnotherCopy);
    takeAsOwn(std::move(found));
    log::warning("The folder %s was put back during play: it is taken again, and the whole game is written to it",
                 folder.string());
    removeTemporaries();
    return Outcome::Written;
}

// Logs why, if memory allows.
WritableFolder::Outcome WritableFolder::leftAlone(Outcome outcome) const noexcept {
    try {
        log::error(
            "Cannot write %s: it was removed, and %s stands in its place", folder.string(),
            outcome == Outcome::TakenByAnotherCopy ? "the folder of another copy of the game" : "something else");
    } catch (...) {
    }
    return outcome;
}

// The removed folder and its `.in-use` are let go of. The one taken holds none of the program's files, or what they
// were when it was taken away: every one is owed to it.
void WritableFolder::takeAsOwn(Hold taken) {
    held = std::move(taken);
    isWholeOwed = true;
}

// Owes each of the program's files that is missing from the folder, or every one to a folder taken anew; gives whether
// it was every one.
bool WritableFolder::oweWhatIsMissing() {
    if (!wholeLister) return false;
    const std::vector<std::string> whole = wholeLister();
    for (const std::string& name : whole) {
        if (gathered.contains(name) || owed.contains(name)) continue;
        if (!isWholeOwed) {
            if (statusIn(held.folder.get(), name, AT_SYMLINK_NOFOLLOW)) continue;
            log::warning("%s was removed during play: it is written again", pathOf(name).string());
        }
        owe(name);
    }
    return isWholeOwed && !whole.empty();
}

WritableFolder::Outcome WritableFolder::writeGathered() {
    std::vector<Replacement> replacements;
    Outcome outcome = writeTemporaries(replacements);
    if (outcome == Outcome::Written) outcome = moveIntoPlace(replacements);
    if (outcome == Outcome::Written) gathered.clear();
    return outcome;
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
WritableFolder::Outcome WritableFolder::writeTemporaries(std::vector<Replacement>& replacements) {
    std::string_view writing = journalName;
    Outcome outcome = Outcome::Failed;
    try {
        carryThroughJournal();  // A commit that could not finish its renames.
        for (const auto& [name, content] : gathered) {
            writing = name;
            const File temporary = File::createUniqueIn(held.folder.get(), temporaryPrefix);
            replacements.push_back({temporary.getPath().string(), name});
            temporary.write(content);
            flush(temporary);
        }
        // One file is replaced at a stroke without help.
        writing = journalName;
        if (replacements.size() > 1) writeJournal(journalOf(replacements));
        return Outcome::Written;
    } catch (const std::system_error& failed) {
        log::error("Cannot write %s: %s", pathOf(writing).string(), failed.code().message());
        outcome = outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        tellOfShortage(folder, writing);
    }
    removeTemporaries();  // The journal's own too, if that was the write that failed.
    return outcome;
}

// Once the journal is on the disk, a failure here leaves it, so that the next commit or the next start finishes the
// change.
WritableFolder::Outcome WritableFolder::moveIntoPlace(const std::vector<Replacement>& replacements) {
    try {
        for (const Replacement& replacement : replacements) put(replacement);
        flushFolder();
        remove(journalName);
        return Outcome::Written;
    } catch (const std::system_error& failed) {
        log::error("Cannot finish writing %s: %s", folder.string(), failed.code().message());
        return outcomeOf(failed);
    } catch (const std::bad_alloc&) {
        tellOfShortage(folder);
    }
    return Outcome::Failed;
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
    checkedCall([&] { return ::renameat(held.folder.get(), from.c_str(), held.folder.get(), to.c_str()); });
}

// A file, or an empty folder. What is gone already has been removed.
void WritableFolder::remove(const std::string& name) const {
    if (::unlinkat(held.folder.get(), name.c_str(), 0) == 0 || errno == ENOENT) return;
    if (errno != EISDIR || ::unlinkat(held.folder.get(), name.c_str(), AT_REMOVEDIR) != 0) throwLastSystemError();
}

void WritableFolder::writeJournal(const std::string& text) {
    const File temporary = File::createUniqueIn(held.folder.get(), temporaryPrefix);
    temporary.write(text);
    flush(temporary);
    rename(temporary.getPath().string(), journalName);
    flushFolder();
}

WritableFolder::Journal WritableFolder::readJournal() const {
    const std::optional<struct stat> status = statusIn(held.folder.get(), journalName, AT_SYMLINK_NOFOLLOW);
    if (!status || !S_ISREG(status->st_mode)) return {.replacements = {}, .fault = "it is not a regular file"};
    if (static_cast<std::uintmax_t>(status->st_size) > maxJournalBytes)
        return {.replacements = {}, .fault = "it is far too large"};
    std::optional<std::vector<Replacement>> replacements;
    try {
        replacements = parseJournal(File::openIn(held.folder.get(), journalName).readAll());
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
        if (::linkat(held.folder.get(), file.c_str(), held.folder.get(), newName.c_str(), 0) != 0)
            rename(file, newName);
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
    timeFlush([&] { checkedCall([&] { return fsync(held.folder.get()); }); });
}

void WritableFolder::reportCommit(Outcome outcome) const {
    if (commitListener) logThrown(folder, [&] { commitListener(outcome); });
}

}  // namespace engine
