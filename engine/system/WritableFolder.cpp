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
        checkedCall([&] { return ::openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
}

/// A failure to open or make `.in-use`, which a start names as such.
class LockFileFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

/// `.in-use` in the folder, never opened through a link, and made when it is missing if `mayMake`; nothing when what
/// it is once open is not a regular file. Throws a `LockFileFailure` when it cannot be opened.
std::optional<Descriptor> openLockFileIn(int folder, bool mayMake) {
    try {
        Descriptor lockFile(checkedCall([&] {
            return ::openat(folder, lockName.c_str(),
                            O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (mayMake ? O_CREAT : 0), 0644);
        }));
        struct stat status {};
        checkedCall([&] { return fstat(lockFile.get(), &status); });
        if (!S_ISREG(status.st_mode)) return std::nullopt;
        return lockFile;
    } catch (const std::system_error& failure) {
        throw LockFileFailure(failure.code());
    }
}

struct stat statusOf(int descriptor) {
    struct stat status {};
    checkedCall([&] { return fstat(descriptor, &status); });
    return status;
}

std::int64_t nanosecondsOf(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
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

WritableFolder::Identity WritableFolder::identityOf(const struct stat& status) {
    return {.device = status.st_dev, .inode = status.st_ino};
}

WritableFolder::Seen WritableFolder::seenIn(const struct stat& status) {
    return {.identity = identityOf(status),
            .size = status.st_size,
            .modified = nanosecondsOf(status.st_mtim),
            .changed = nanosecondsOf(status.st_ctim)};
}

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
        Descriptor opened(
            checkedCall([&] { return ::open(this->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
        std::variant<Hold, Outcome> taken = take(opened, Taking::Anew);
        if (std::holds_alternative<Outcome>(taken))
            throw Error(fmt::format("Another copy of the game is using the saves in {}", this->folder.string()));
        held = std::get<Hold>(std::move(taken));
        File::createUniqueIn(held.folder.get(), temporaryPrefix);  // Only writing proves that writing works.
        carryThroughJournal();
        removeTemporaries();
    } catch (const LockFileFailure& failure) {
        fail("hold the lock", pathOf(lockName), failure);
    } catch (const std::system_error& failure) {
        fail("write to the folder", this->folder, failure);
    }
}

WritableFolder::~WritableFolder() = default;

// One step for every folder taken, at the start and in play alike. The folder is held first, so that only its holder
// ever touches `.in-use`; then `.in-use`, which must be a regular file, is held and marked. Neither lock can be
// removed, replaced or stood in for by what is done to the entries of the folder, and the system lets go of both when
// the program ends, however it ends. The folder's descriptor goes to the hold only once it is taken.
std::variant<WritableFolder::Hold, WritableFolder::Outcome> WritableFolder::take(Descriptor& opened, Taking taking) {
    const int in = opened.get();
    if (!tryToHold(in)) return Outcome::TakenByAnotherCopy;
    const std::optional<struct stat> status = statusIn(in, lockName, AT_SYMLINK_NOFOLLOW);
    const bool isRegular = status && S_ISREG(status->st_mode);
    if (taking == Taking::Found && !isRegular) return Outcome::Failed;
    if (status && !isRegular) {
        log::warning("The lock %s is not a regular file: it is kept as %s", pathOf(lockName).string(),
                     moveAside(lockName, in));
    }
    std::optional<Descriptor> lockFile = openLockFileIn(in, taking == Taking::Anew);
    if (!lockFile) {
        if (taking == Taking::Found) return Outcome::Failed;
        throw LockFileFailure(static_cast<int>(File::Refusal::NotRegular), File::refusals());
    }
    if (taking == Taking::Found && !holdsMark(lockFile->get())) return Outcome::TakenByAnotherCopy;
    if (!tryToHold(lockFile->get())) return Outcome::TakenByAnotherCopy;
    writeMark(lockFile->get());
    const Seen marked = seenIn(statusOf(lockFile->get()));
    return Hold{.folder = std::move(opened), .lockFile = std::move(*lockFile), .lockFileSeen = marked};
}

// A mark that cannot be written only keeps the folder from being known as this run's own once it has been put back.
void WritableFolder::writeMark(int lockFile) const {
    const ssize_t written = ::pwrite(lockFile, mark.data(), mark.size(), 0);
    const bool isAllWritten = written == static_cast<ssize_t>(mark.size());
    if (isAllWritten && ::ftruncate(lockFile, static_cast<off_t>(mark.size())) == 0) return;
    // A short write sets no reason.
    const std::string reason = written >= 0 && !isAllWritten
                                   ? std::string("only part of it could be written")
                                   : std::error_code(errno, std::generic_category()).message();
    log::warning("Cannot mark the lock %s as this run's: %s", pathOf(lockName).string(), reason);
}

bool WritableFolder::holdsMark(int lockFile) const {
    std::array<char, 64> content{};
    const ssize_t length = checkedCall([&] { return ::pread(lockFile, content.data(), content.size(), 0); });
    return std::string_view(content.data(), static_cast<std::size_t>(length)) == mark;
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
        const std::optional<struct stat> entry = statusIn(held.folder.get(), file, AT_SYMLINK_NOFOLLOW);
        if (!entry) return std::nullopt;
        // Nothing else is opened: opening a device may do anything, and a link to nothing cannot be opened at all.
        std::optional<struct stat> status;
        try {
            status = statusIn(held.folder.get(), file, 0);
        } catch (const std::system_error& unresolved) {
            if (unresolved.code() != std::errc::too_many_symbolic_link_levels) throw;
        }
        if (!status || !S_ISREG(status->st_mode)) File::refuse(File::Refusal::NotRegular);
        std::string content = File::openIn(held.folder.get(), file).readAll();
        seen.try_emplace(file, seenIn(*entry));
        return content;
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
        if (!gathered.contains(name)) knowAsItStands(name);
    }
}

// One that cannot be looked at is known by nothing, and so owed again by the next commit.
void WritableFolder::knowAsItStands(std::string_view name) noexcept {
    const auto known = seen.find(name);
    try {
        const std::optional<struct stat> status = statusIn(held.folder.get(), std::string(name), AT_SYMLINK_NOFOLLOW);
        if (status && known != seen.end()) {
            known->second = seenIn(*status);
        } else if (status) {
            seen.emplace(name, seenIn(*status));
        } else if (known != seen.end()) {
            seen.erase(known);
        }
    } catch (...) {
        if (known != seen.end()) seen.erase(known);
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
    Outcome outcome = Outcome::Failed;
    bool hadSomethingToWrite = true;
    logThrown(folder, [&] {
        const std::optional<Outcome> committed = commitGathered();
        hadSomethingToWrite = committed.has_value();
        outcome = committed.value_or(Outcome::Written);
    });
    if (hadSomethingToWrite || isMakingGood) reportCommit(outcome);
    return outcome == Outcome::Written;
}

// Nothing when there was nothing to write.
std::optional<WritableFolder::Outcome> WritableFolder::commitGathered() {
    if (const std::optional<Outcome> failure = keepFolderAtPath()) return failure;
    oweWhatIsNotAsSeen();
    remakeOwed();
    if (gathered.empty() && owed.empty()) return std::nullopt;
    if (!owed.empty()) {
        log::error("Cannot write %s: %s could not be made, and the change waits for it", folder.string(),
                   *owed.begin());
        return Outcome::Failed;
    }
    return writeGathered();
}

// Nothing while the folder that is held stands, wherever it stands; this run's own folder swapped in at the path is
// taken in its place. One that has been removed takes no file, and the folder at the path is taken in its place when
// it is this program's own; otherwise the commit fails for it.
std::optional<WritableFolder::Outcome> WritableFolder::keepFolderAtPath() {
    struct stat status {};
    std::optional<unsigned> mode;
    if (fstat(held.folder.get(), &status) == 0) {
        if (status.st_nlink > 0) {
            takeOwnSwappedIn(status);
            keepLockFile();
            return std::nullopt;
        }
        mode = status.st_mode & 07777;
    } else if (errno != ESTALE) {  // What another machine removed from a folder shared over the network is stale.
        throwLastSystemError();
    }
    const Outcome outcome = takeFolderAtPath(mode);
    if (outcome == Outcome::Written) return std::nullopt;
    return outcome;
}

// While the folder held stands elsewhere, a folder of this run's may stand at the path, as a backup renamed into place
// does: that is the one to write to. Anything else there is none of this run's, and the folder held is followed still.
void WritableFolder::takeOwnSwappedIn(const struct stat& heldFolder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        identityOf(status) == identityOf(heldFolder))
        return;
    try {
        Descriptor found = openFolderAt(folder);
        std::variant<Hold, Outcome> taken = take(found, Taking::Found);
        if (Hold* hold = std::get_if<Hold>(&taken))
            takeAsOwn(std::move(*hold), "swapped for another of this run's during play: it is taken");
    } catch (const std::system_error& failure) {
        log::debug("The folder %s was not looked into: %s", folder.string(), failure.code().message());
    }
}

// An `.in-use` removed, replaced, emptied or written over is made again, held and marked as a start does, so that the
// folder is known as this run's when it is moved away and back. One that another program holds is an earlier
// version's, which shares the folder from then on; it is left to it. The files are written either way.
void WritableFolder::keepLockFile() {
    try {
        const std::optional<struct stat> status = statusIn(held.folder.get(), lockName, AT_SYMLINK_NOFOLLOW);
        if (status && seenIn(*status) == held.lockFileSeen) return;
        log::warning("The lock %s is not the one that this run marked: it is made again", pathOf(lockName).string());
        if (status && identityOf(*status) == held.lockFileSeen.identity) {
            writeMark(held.lockFile.get());
            held.lockFileSeen = seenIn(statusOf(held.lockFile.get()));
            return;
        }
        std::variant<Hold, Outcome> taken = take(held.folder, Taking::Anew);
        if (Hold* hold = std::get_if<Hold>(&taken)) {
            held = std::move(*hold);
            return;
        }
        log::warning("The lock %s is held by another program, which shares the folder", pathOf(lockName).string());
        if (const std::optional<struct stat> now = statusIn(held.folder.get(), lockName, AT_SYMLINK_NOFOLLOW))
            held.lockFileSeen = seenIn(*now);
    } catch (const std::system_error& failure) {
        log::error("Cannot make the lock %s again: %s", pathOf(lockName).string(), failure.code().message());
    }
}

// Written when the folder at the path has been taken. It is made there, with the removed one's mode when that is
// known, when nothing stands there.
WritableFolder::Outcome WritableFolder::takeFolderAtPath(std::optional<unsigned> mode) {
    try {
        if (const fs::path above = folder.parent_path(); !above.empty()) fs::create_directories(above);
        // What stands at the path may go again before it is looked at; the path is then tried anew, a few times.
        for (int tries = 3;; --tries) {
            struct stat status {};
            if (::mkdir(folder.c_str(), mode.value_or(0777)) == 0) {
                checkedCall([&] { return ::lstat(folder.c_str(), &status); });
                madeAndLeft = identityOf(status);
                return takeMadeFolder(mode);
            }
            if (errno != EEXIST) throwLastSystemError();
            if (::lstat(folder.c_str(), &status) == 0) return takeFoundFolder(status, mode);
            if (errno != ENOENT || tries == 1) throwLastSystemError();
        }
    } catch (const std::system_error& unmade) {
        log::error("Cannot write %s: it was removed, and cannot be made again: %s", folder.string(),
                   unmade.code().message());
        return outcomeOf(unmade);
    }
}

// The folder that this program made is taken entirely or not at all: one that it cannot take is removed again, so
// that it stands in the way of no later commit. It is held before it is looked into, so that nothing comes to it in
// between. One that another program holds is left to it; one that has come to hold anything but an `.in-use` is the
// folder made no more, and is judged as whatever else stands at the path.
WritableFolder::Outcome WritableFolder::takeMadeFolder(std::optional<unsigned> mode) {
    Descriptor made;
    bool isLockFileMade = false;
    try {
        made = openFolderAt(folder);
        if (!tryToHold(made.get())) return leftAlone(Outcome::TakenByAnotherCopy);
        const struct stat status = statusOf(made.get());
        if (identityOf(status) != madeAndLeft || !holdsNothingBut(made.get(), lockName)) {
            madeAndLeft.reset();
            made = {};
            return takeFolderAtPath(mode);
        }
        if (mode && (status.st_mode & 07777) != *mode && fchmod(made.get(), *mode) != 0)
            log::warning("Cannot give %s the mode of the folder that was removed", folder.string());
        isLockFileMade = !statusIn(made.get(), lockName, AT_SYMLINK_NOFOLLOW);
        std::variant<Hold, Outcome> taken = take(made, Taking::Anew);
        if (const Outcome* refused = std::get_if<Outcome>(&taken)) return leftAlone(*refused);
        takeAsOwn(std::get<Hold>(std::move(taken)), "removed during play: it is made again");
    } catch (...) {
        removeMadeFolder(made.get(), isLockFileMade);
        throw;
    }
    return Outcome::Written;
}

// Once the `.in-use` made in it is gone, the folder is removed when it is still the one at the path. One that cannot be
// is taken by the next commit.
void WritableFolder::removeMadeFolder(int made, bool isLockFileMade) noexcept {
    if (isLockFileMade && made >= 0) ::unlinkat(made, lockName.c_str(), 0);
    struct stat status {};
    if (::lstat(folder.c_str(), &status) == 0 && identityOf(status) == madeAndLeft && ::rmdir(folder.c_str()) == 0)
        madeAndLeft.reset();
}

// What stands at the path is taken when it is the folder that a commit made and left, or this run's own put back: a
// folder whose `.in-use` holds this run's mark, and that no other program holds. Whatever else stands there is left
// alone: a folder that another program holds, or whose `.in-use` holds another run's mark or none, is another copy's.
WritableFolder::Outcome WritableFolder::takeFoundFolder(const struct stat& status, std::optional<unsigned> mode) {
    if (!S_ISDIR(status.st_mode)) return leftAlone(Outcome::Failed);
    if (identityOf(status) == madeAndLeft) return takeMadeFolder(mode);
    Descriptor found = openFolderAt(folder);
    std::variant<Hold, Outcome> taken = take(found, Taking::Found);
    if (const Outcome* refused = std::get_if<Outcome>(&taken)) return leftAlone(*refused);
    takeAsOwn(std::get<Hold>(std::move(taken)), "put back during play: it is taken again");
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

// The folder held before and its `.in-use` are let go of. None of the files in the one taken is one that this run
// wrote there, so the commit writes every one of them.
void WritableFolder::takeAsOwn(Hold taken, std::string_view how) {
    held = std::move(taken);
    madeAndLeft.reset();
    log::warning("The folder %s was %s, and the whole game is written to it", folder.string(), how);
    removeTemporaries();
}

// Each of the program's files whose entry is gone, or is not the file that this run last wrote or first read there,
// is owed, and so written again whole.
void WritableFolder::oweWhatIsNotAsSeen() {
    if (!fileLister) return;
    for (const std::string& name : fileLister()) {
        if (gathered.contains(name) || owed.contains(name)) continue;
        const std::optional<struct stat> status = statusIn(held.folder.get(), name, AT_SYMLINK_NOFOLLOW);
        if (const auto known = seen.find(name); status && known != seen.end() && known->second == seenIn(*status))
            continue;
        if (status) {
            log::warning("%s is not the file that the game wrote: it is written again", pathOf(name).string());
        } else {
            log::warning("%s was removed during play: it is written again", pathOf(name).string());
        }
        owe(name);
    }
}

WritableFolder::Outcome WritableFolder::writeGathered() {
    std::vector<Replacement> replacements;
    std::vector<File> written;
    Outcome outcome = writeTemporaries(replacements, written);
    if (outcome == Outcome::Written) outcome = moveIntoPlace(replacements, written);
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
// Each file is kept open, so that what the folder knows it by is the file written, whatever comes to its name.
WritableFolder::Outcome WritableFolder::writeTemporaries(std::vector<Replacement>& replacements,
                                                         std::vector<File>& written) {
    std::string_view writing = journalName;
    Outcome outcome = Outcome::Failed;
    try {
        carryThroughJournal();  // A commit that could not finish its renames.
        replacements.reserve(gathered.size());
        written.reserve(gathered.size());
        for (const auto& [name, content] : gathered) {
            writing = name;
            seen.try_emplace(name);  // Made here, so that nothing is allocated once the journal stands.
            const File& temporary = written.emplace_back(File::createUniqueIn(held.folder.get(), temporaryPrefix));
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
WritableFolder::Outcome WritableFolder::moveIntoPlace(const std::vector<Replacement>& replacements,
                                                      const std::vector<File>& written) {
    try {
        for (std::size_t index = 0; index < replacements.size(); ++index) {
            put(replacements[index]);
            seen.find(replacements[index].name)->second = seenIn(written[index].status());
        }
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
                     moveAside(replacement.name, held.folder.get()));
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
                     pathOf(journalName).string(), read.fault, moveAside(journalName, held.folder.get()));
        return;
    }
    for (const Replacement& replacement : read.replacements) {
        // One that is missing was moved into place before the change was cut short.
        if (typeOf(replacement.temporary) != fs::file_type::not_found) put(replacement);
    }
    flushFolder();
    remove(journalName);
}

std::string WritableFolder::unusedNameFor(std::string_view name, int in) const {
    for (int number = 1;; ++number) {
        std::string newName = fmt::format("{}{}{}", name, setAsideMark, number);
        if (!statusIn(in, newName, AT_SYMLINK_NOFOLLOW)) return newName;
    }
}

std::string WritableFolder::setAside(std::string_view name) {
    try {
        const std::string file(name);
        std::string newName = unusedNameFor(name, held.folder.get());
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

// In the folder `in`, which may be one still being taken.
std::string WritableFolder::moveAside(const std::string& name, int in) {
    std::string newName = unusedNameFor(name, in);
    checkedCall([&] { return ::renameat(in, name.c_str(), in, newName.c_str()); });
    flushFolder(in);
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

void WritableFolder::flushFolder(int in) {
    timeFlush([&] { checkedCall([&] { return fsync(in); }); });
}

void WritableFolder::flushFolder() {
    flushFolder(held.folder.get());
}

void WritableFolder::reportCommit(Outcome outcome) const {
    if (commitListener) logThrown(folder, [&] { commitListener(outcome); });
}

}  // namespace engine
