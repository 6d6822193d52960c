#include "engine/system/FolderHold.h"

#include <array>
#include <cerrno>
#include <utility>

#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How often what stands at the path is judged again, when it changes as it is looked at, before a commit gives up.
constexpr int judgements = 3;

/// A failure to open or make `.in-use`, which a start names as such.
class LockFileFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Sixteen bytes drawn at random, in hexadecimal, and the end of a line.
std::string drawMark() {
    std::array<unsigned char, 16> drawn{};
    checkedCall([&] { return getrandom(drawn.data(), drawn.size(), 0); });
    std::string mark;
    for (const unsigned char byte : drawn) mark += fmt::format("{:02x}", byte);
    return mark + '\n';
}

// False when another program holds it.
bool tryToHold(int descriptor) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) throwLastSystemError();
    return false;
}

std::optional<struct stat> lockFileStatus(int in) {
    return entries::statusIn(in, FolderHold::lockName);
}

/// `.in-use` in the folder, never opened through a link, and made when it is missing if `mayMake`; nothing when there
/// is none to open, or what it is once open is not a regular file. Throws a `LockFileFailure` when it cannot be opened.
std::optional<Descriptor> openLockFile(int in, bool mayMake) {
    try {
        const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (mayMake ? O_CREAT : 0);
        int opened = -1;
        do {
            opened = ::openat(in, FolderHold::lockName, flags, 0644);
        } while (opened < 0 && errno == EINTR);
        if (opened < 0 && errno == ENOENT && !mayMake) return std::nullopt;
        if (opened < 0) throwLastSystemError();
        Descriptor lockFile(opened);
        if (!S_ISREG(statusOf(lockFile.get()).st_mode)) return std::nullopt;
        return lockFile;
    } catch (const std::system_error& failure) {
        throw LockFileFailure(failure.code());
    }
}

/// Whether a folder holds no entry, or only one of that name.
bool holdsNothingBut(int in, std::string_view name) {
    for (const std::string& found : entries::namesIn(in)) {
        if (found != name) return false;
    }
    return true;
}

}  // namespace

FolderHold::FolderHold(fs::path path) : path(std::move(path)) {
    const auto takenByAnother = [&] {
        return Error(fmt::format("Another copy of the game is using the saves in {}", this->path.string()));
    };
    try {
        drawnMark = drawMark();
        fs::create_directories(this->path);
        // A link that names the folder is followed, once.
        Descriptor opened(checkedCall([&] { return ::open(this->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
        if (!tryToHold(opened.get())) throw takenByAnother();
        Descriptor lockFile = openOwnLockFile(opened.get());
        Taking taken = holdAndMark(opened, lockFile);
        if (std::holds_alternative<CommitOutcome>(taken)) throw takenByAnother();
        held = std::get<Hold>(std::move(taken));
    } catch (const LockFileFailure& failure) {
        failTo("hold the lock", pathOf(lockName).string(), failure);
    } catch (const std::system_error& failure) {
        failTo("write to the folder", this->path.string(), failure);
    }
}

std::string FolderHold::describe(std::string_view name) const {
    if (name.empty()) return hasMoved ? fmt::format("{} (since moved from there)", path.string()) : path.string();
    const std::string file = pathOf(name).string();
    return hasMoved ? fmt::format("{} (its folder has since moved from there)", file) : file;
}

void FolderHold::tellOfFailure(std::string_view name, std::string_view reason) const noexcept {
    try {
        log::error("Cannot write %s: %s", describe(name), reason);
    } catch (...) {
    }
}

// Every folder is taken in two steps: the folder is held first, so that only its holder ever changes `.in-use`; then
// `.in-use`, a regular file, is held and marked. The descriptors go to the hold only once both are held.
FolderHold::Taking FolderHold::holdAndMark(Descriptor& folder, Descriptor& lockFile) const {
    if (!tryToHold(lockFile.get())) return CommitOutcome::TakenByAnotherCopy;
    const bool isMarked = mark(lockFile, folder.get());
    const Seen marked = seenIn(statusOf(lockFile.get()));
    return Hold{
        .folder = std::move(folder), .lockFile = std::move(lockFile), .lockFileSeen = marked, .isMarked = isMarked};
}

// A mark that cannot be written only keeps the folder from being known as this run's own once it has been put back;
// the next commit tries again.
bool FolderHold::mark(const Descriptor& lockFile, int in) const {
    const ssize_t written = ::pwrite(lockFile.get(), drawnMark.data(), drawnMark.size(), 0);
    const bool isAllWritten = written == static_cast<ssize_t>(drawnMark.size());
    if (isAllWritten && ::ftruncate(lockFile.get(), static_cast<off_t>(drawnMark.size())) == 0) return true;
    // A short write sets no reason.
    const std::string reason = written >= 0 && !isAllWritten
                                   ? std::string("only part of it could be written")
                                   : std::error_code(errno, std::generic_category()).message();
    log::warning("Cannot mark the lock %s as this run's: %s", lockFileIn(in), reason);
    return false;
}

std::string FolderHold::lockFileIn(int in) const {
    return in == folder() ? describe(lockName) : pathOf(lockName).string();
}

bool FolderHold::holdsMark(int lockFile) const {
    std::array<char, 64> content{};
    const ssize_t length = checkedCall([&] { return ::pread(lockFile, content.data(), content.size(), 0); });
    return std::string_view(content.data(), static_cast<std::size_t>(length)) == drawnMark;
}

// `.in-use` as a start, or a folder made, has it: what stands in its place that is no regular file is set aside, and
// it is made when it is missing.
Descriptor FolderHold::openOwnLockFile(int in) const {
    if (const std::optional<struct stat> status = lockFileStatus(in); status && !S_ISREG(status->st_mode)) {
        log::warning("The lock %s is not a regular file: it is kept as %s", lockFileIn(in),
                     entries::moveAside(in, lockName));
    }
    std::optional<Descriptor> lockFile = openLockFile(in, true);
    if (!lockFile) throw LockFileFailure(static_cast<int>(File::Refusal::NotRegular), File::refusals());
    return std::move(*lockFile);
}

// A folder found at the path is this run's own when its `.in-use` is the very file that this run holds, as in a copy
// made with hard links, or holds this run's mark, and when no other program holds it. The mark is read before anything
// is held, so that a copy that starts on another run's folder meanwhile is not kept out.
FolderHold::Taking FolderHold::takeFound(Descriptor found) const {
    if (const std::optional<struct stat> status = lockFileStatus(found.get()); !status || !S_ISREG(status->st_mode))
        return CommitOutcome::Failed;
    std::optional<Descriptor> lockFile = openLockFile(found.get(), false);
    if (!lockFile) return CommitOutcome::Failed;
    const bool isHeldOne = isHeldLockFile(statusOf(lockFile->get()));
    if (!isHeldOne && !holdsMark(lockFile->get())) return CommitOutcome::TakenByAnotherCopy;
    if (!tryToHold(found.get())) return CommitOutcome::TakenByAnotherCopy;
    if (isHeldOne) return takeOwnCopyOfTheHeldLockFile(found);
    return holdAndMark(found, *lockFile);
}

// One that cannot be looked at, as the one held may not once another machine has removed it, is not.
bool FolderHold::isHeldLockFile(const struct stat& lockFile) const {
    struct stat ours {};
    return ::fstat(held.lockFile.get(), &ours) == 0 && identityOf(lockFile) == identityOf(ours);
}

// The `.in-use` that the folder found shares with the one held is replaced by a file of its own, held and marked under
// a temporary name and then put in its place at a stroke, so that the folder is never without one.
FolderHold::Taking FolderHold::takeOwnCopyOfTheHeldLockFile(Descriptor& found) const {
    const int in = found.get();
    File made = File::createUniqueIn(in, entries::temporaryPrefix);
    const std::string temporary = made.getPath().string();
    Descriptor lockFile = std::move(made).release();
    try {
        Taking taken = holdAndMark(found, lockFile);
        if (Hold* hold = std::get_if<Hold>(&taken)) {
            checkedCall([&] { return ::renameat(in, temporary.c_str(), in, lockName); });
            checkedCall([&] { return fsync(in); });
            hold->lockFileSeen = seenIn(statusOf(hold->lockFile.get()));
        } else {
            ::unlinkat(in, temporary.c_str(), 0);
        }
        return taken;
    } catch (...) {
        ::unlinkat(in, temporary.c_str(), 0);
        throw;
    }
}

std::optional<CommitOutcome> FolderHold::keep() {
    struct stat status {};
    std::optional<unsigned> mode;
    if (fstat(folder(), &status) == 0) {
        if (status.st_nlink > 0) {
            takeOwnSwappedIn(status);
            keepLockFile();
            return std::nullopt;
        }
        mode = status.st_mode & 07777;
    } else if (errno != ESTALE) {  // What another machine removed from a folder shared over the network is stale.
        throwLastSystemError();
    }
    // The folder held has been removed: the mode is the removed one's, when that is known.
    if (const CommitOutcome taken = takeAtPath(mode); taken != CommitOutcome::Written) return taken;
    return std::nullopt;
}

// While the folder held stands elsewhere, a folder of this run's may stand at the path, as a backup renamed into place
// does: that is the one to write to. Anything else there is none of this run's, and the folder held is followed still.
void FolderHold::takeOwnSwappedIn(const struct stat& heldFolder) {
    try {
        const std::optional<struct stat> standing = statusAtPath();
        const bool isFolder = standing && S_ISDIR(standing->st_mode);
        if (isFolder && identityOf(*standing) == identityOf(heldFolder)) {
            hasMoved = false;
            return;
        }
        // A link that names the folder held, as the path may have at the start, is no move.
        struct stat named {};
        hasMoved = !standing || !S_ISLNK(standing->st_mode) || ::stat(path.c_str(), &named) != 0 ||
                   identityOf(named) != identityOf(heldFolder);
        if (!isFolder) return;
        Taking taken = takeFound(openAtPath());
        if (Hold* hold = std::get_if<Hold>(&taken))
            takeOver(std::move(*hold), "swapped for another of this run's during play: it is taken");
    } catch (const std::system_error& failure) {
        log::debug("The folder %s was not looked into: %s", path.string(), failure.code().message());
    }
}

// What stands at the path is judged again after every step that it may change under, a few times at most: it is made
// when nothing stands there; then taken when it is the folder that a commit made, or this run's own put back; and left
// alone otherwise. `Written` once one is taken.
CommitOutcome FolderHold::takeAtPath(std::optional<unsigned> mode) {
    try {
        if (const fs::path above = path.parent_path(); !above.empty()) fs::create_directories(above);
        for (int judged = 0; judged < judgements; ++judged) {
            const bool isMade = ::mkdir(path.c_str(), mode.value_or(0777)) == 0;
            if (!isMade && errno != EEXIST) throwLastSystemError();
            const std::optional<struct stat> standing = statusAtPath();
            if (!standing) continue;  // What stood there went before it was looked at.
            if (isMade) madeAndLeft = identityOf(*standing);
            if (!S_ISDIR(standing->st_mode)) return leftAlone(CommitOutcome::Failed);
            if (identityOf(*standing) != madeAndLeft) {
                Taking taken = takeFound(openAtPath());
                if (const CommitOutcome* refused = std::get_if<CommitOutcome>(&taken)) return leftAlone(*refused);
                takeOver(std::get<Hold>(std::move(taken)), "put back during play: it is taken again");
                return CommitOutcome::Written;
            }
            if (const std::optional<CommitOutcome> made = takeMade(mode)) return *made;
        }
        throwSystemError(ENOENT);
    } catch (const std::system_error& unmade) {
        log::error("Cannot write %s: it was removed, and cannot be made again: %s", path.string(),
                   unmade.code().message());
        return outcomeOf(unmade);
    }
}

// The folder that this program made is taken entirely or not at all: one that it cannot take is removed again, so
// that it stands in the way of no later commit. It is held before it is looked into, so that nothing comes to it in
// between. One that another program holds is left to it; one that has come to hold anything but an `.in-use` is the
// folder made no more, and nothing is given, for the path to be judged again. `Written` once it is taken.
std::optional<CommitOutcome> FolderHold::takeMade(std::optional<unsigned> mode) {
    Descriptor made;
    bool isLockFileMade = false;
    try {
        made = openAtPath();
        if (!tryToHold(made.get())) return leftAlone(CommitOutcome::TakenByAnotherCopy);
        const struct stat status = statusOf(made.get());
        if (identityOf(status) != madeAndLeft || !holdsNothingBut(made.get(), lockName)) {
            madeAndLeft.reset();
            return std::nullopt;
        }
        if (mode && (status.st_mode & 07777) != *mode && fchmod(made.get(), *mode) != 0)
            log::warning("Cannot give %s the mode of the folder that was removed", path.string());
        isLockFileMade = !lockFileStatus(made.get());
        Descriptor lockFile = openOwnLockFile(made.get());
        Taking taken = holdAndMark(made, lockFile);
        if (const CommitOutcome* refused = std::get_if<CommitOutcome>(&taken)) return leftAlone(*refused);
        takeOver(std::get<Hold>(std::move(taken)), "removed during play: it is made again");
        return CommitOutcome::Written;
    } catch (...) {
        removeMadeFolder(made.get(), isLockFileMade);
        throw;
    }
}

// Once the `.in-use` made in it is gone, the folder is removed when it is still the one at the path. One that cannot be
// is taken by the next commit.
void FolderHold::removeMadeFolder(int made, bool isLockFileMade) noexcept {
    if (isLockFileMade && made >= 0) ::unlinkat(made, lockName, 0);
    try {
        const std::optional<struct stat> standing = statusAtPath();
        if (standing && identityOf(*standing) == madeAndLeft && ::rmdir(path.c_str()) == 0) madeAndLeft.reset();
    } catch (...) {
        // What cannot be looked at is not removed, and the next commit judges it.
    }
}

// The folder held before and its `.in-use` are let go of. Said first: memory that runs out for the words leaves the
// folder held as it was, and what was taken to the next commit.
void FolderHold::takeOver(Hold taken, std::string_view how) {
    log::warning("The folder %s was %s, and the whole game is written to it", path.string(), how);
    held = std::move(taken);
    madeAndLeft.reset();
    hasMoved = false;
    ++takeoverCount;
}

// An `.in-use` removed, replaced, emptied or written over is made again, held and marked as a start does, so that the
// folder is known as this run's when it is moved away and back. One that another program holds is an earlier
// version's, which shares the folder from then on; it is left to it. The files are written either way.
void FolderHold::keepLockFile() {
    try {
        const std::optional<struct stat> status = lockFileStatus(folder());
        if (status && isHeldLockFile(*status)) {
            // The one held, written over, emptied, given a second name, or never marked yet.
            if (seenIn(*status) == held.lockFileSeen && held.isMarked) return;
            if (held.isMarked)
                log::warning("The lock %s is not as this run marked it: it is marked again", describe(lockName));
            held.isMarked = mark(held.lockFile, folder());
            held.lockFileSeen = seenIn(statusOf(held.lockFile.get()));
            return;
        }
        // Another program's that shares the folder, as it was when it was found.
        if (status && seenIn(*status) == held.lockFileSeen) return;
        log::warning("The lock %s is not the one that this run marked: it is made again", describe(lockName));
        Descriptor lockFile = openOwnLockFile(folder());
        if (!tryToHold(lockFile.get())) {
            log::warning("The lock %s is held by another program, which shares the folder", describe(lockName));
            held.lockFileSeen = seenIn(statusOf(lockFile.get()));
            return;
        }
        held.isMarked = mark(lockFile, folder());
        held.lockFileSeen = seenIn(statusOf(lockFile.get()));
        held.lockFile = std::move(lockFile);
    } catch (const std::system_error& failure) {
        log::error("Cannot make the lock %s again: %s", describe(lockName), failure.code().message());
    }
}

// Logs why, if memory allows.
CommitOutcome FolderHold::leftAlone(CommitOutcome outcome) const noexcept {
    try {
        log::error(
            "Cannot write %s: it was removed, and %s stands in its place", path.string(),
            outcome == CommitOutcome::TakenByAnotherCopy ? "the folder of another copy of the game" : "something else");
    } catch (...) {
    }
    return outcome;
}

std::optional<struct stat> FolderHold::statusAtPath() const {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return status;
    if (errno == ENOENT) return std::nullopt;
    throwLastSystemError();
}

// Never through a link.
Descriptor FolderHold::openAtPath() const {
    return Descriptor(
        checkedCall([&] { return ::openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
}

}  // namespace engine
