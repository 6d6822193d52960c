#include "tests/support/SystemFaults.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/FullDisk.h"

namespace fakes {
namespace {

/// What the faults are, while one `SystemFaults` lives.
struct Faults {
    std::mutex mutex;
    /// The folder as the system names its open files, ending in a slash.
    std::string resolvedFolder;
    std::string failingRead;
    std::string starvedRead;
    std::string renamed;
    int renamesLeft = 0;
    int renamesFailed = 0;
    int renameFailure = EIO;
    /// How many more entries may be made, or none when there is no limit.
    int entriesLeft = -1;
    std::function<void()> onFolderMade;
    std::function<void()> onFolderOpened;
    std::function<void()> onFolderNotMade;
    std::string openedName;
    std::function<void()> onFileOpened;
    int folderStatusFailures = 0;
    int folderStatusFailure = 0;
    /// The name of what the next lock on is to fail, or none.
    std::string lockedName;
    int lockFailure = 0;
    std::function<void()> onLockFailure;
    std::string failedOpenName;
    int openFailure = 0;
    std::string readToEndName;
    std::function<void()> onReadToEnd;
};

std::atomic<bool> isActive{false};

/// The disk's room, while a `FullDisk` lives.
struct Room {
    std::atomic<bool> isFull{false};
    std::atomic<off_t> bytes{0};
    std::atomic<int> reason{ENOSPC};
    std::atomic<fakes::FullDisk::Overflow> onOverflow{nullptr};
} room;
/// Which `SystemFaults` lives, or lived last; a refusal armed under one is void under any other.
std::atomic<int> life{0};
/// Reads failed and buffers refused; kept apart from the mutex, since an allocation may be refused while it is held.
std::atomic<int> readsFailed{0};

constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
/// The size from which this thread's next allocation fails, and the life that armed it. Plain values, so that
/// reaching them allocates nothing and runs no initialiser.
thread_local std::size_t refusedFrom = never;
thread_local int refusedIn = 0;
/// How many allocations of this thread succeed before one is refused, and whether it has been.
thread_local std::size_t allocationsBeforeRefusal = never;
thread_local bool hasRefused = false;
thread_local bool isHeapSpentOnExceptions = false;

Faults& faults() {
    static Faults instance;
    return instance;
}

/// The C library's own function, which the one here stands in front of.
template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The path of the open file as the system names it; empty when it has none. Allocates nothing.
std::string_view pathOf(int descriptor, std::array<char, PATH_MAX>& buffer) {
    std::array<char, 32> link{};
    std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link.data(), buffer.data(), buffer.size());
    if (length <= 0) return {};
    return {buffer.data(), static_cast<std::size_t>(length)};
}

/// The name of the open file when it lies directly in the folder; empty otherwise. Allocates nothing.
std::string_view nameOf(int descriptor, std::array<char, PATH_MAX>& buffer, std::string_view folder) {
    std::string_view path = pathOf(descriptor, buffer);
    if (!path.starts_with(folder)) return {};
    path.remove_prefix(folder.size());
    return path.find('/') == std::string_view::npos ? path : std::string_view{};
}

/// Whether a rename onto that name in the folder open as `folder` is one to fail. Allocates nothing.
bool isRenamedOnto(int folder, std::string_view name) {
    std::array<char, PATH_MAX> buffer{};
    const std::string_view path = pathOf(folder, buffer);
    const std::string_view resolved = faults().resolvedFolder;
    return !path.empty() && resolved.size() == path.size() + 1 && resolved.starts_with(path) &&
           name.starts_with(faults().renamed);
}

/// Whether the open file is the one named, in the folder.
bool isFile(int descriptor, const std::string& name) {
    if (name.empty()) return false;
    std::array<char, PATH_MAX> buffer{};
    return nameOf(descriptor, buffer, faults().resolvedFolder) == name;
}

/// A file's status was asked for on this thread: when it is the starved file, this thread's next allocation as large
/// as the file fails. Each read asks first for the status, so a refusal that no allocation took ends with its read.
void startStarving(int descriptor, const struct stat& status) {
    if (!isActive.load()) return;
    refusedFrom = never;
    Faults& now = faults();
    const std::lock_guard lock(now.mutex);
    if (!S_ISREG(status.st_mode) || !isFile(descriptor, now.starvedRead)) return;
    refusedFrom = static_cast<std::size_t>(status.st_size);
    refusedIn = life.load();
}

/// Whether this allocation is the one to refuse. Takes no lock and allocates nothing.
bool isRefused(std::size_t size) noexcept {
    if (allocationsBeforeRefusal != never && allocationsBeforeRefusal-- == 0) {
        hasRefused = true;
        return true;
    }
    if (size < refusedFrom) return false;
    refusedFrom = never;
    if (!isActive.load() || refusedIn != life.load()) return false;
    ++readsFailed;
    return true;
}

// The allocation functions that the ones here stand in front of: the sanitizer's when the program has one, the C++
// library's otherwise. Looked up on first use, since an allocation may come before any static initialiser has run;
// the lookup is the C library's, which allocates through malloc and never through these.
static_assert(std::is_same_v<std::size_t, unsigned long>, "the names below are those of operator new(unsigned long)");
using New = void*(std::size_t);
using NewNothrow = void*(std::size_t, const std::nothrow_t&) noexcept;
std::atomic<New*> nextNew{nullptr};
std::atomic<NewNothrow*> nextNewNothrow{nullptr};

template <class Function>
Function* next(std::atomic<Function*>& function, const char* name) noexcept {
    Function* found = function.load(std::memory_order_acquire);
    if (found == nullptr) {
        found = real<Function>(name);
        if (found == nullptr) {
            std::fputs("No allocation function to stand in front of\n", stderr);
            std::abort();
        }
        function.store(found, std::memory_order_release);
    }
    return found;
}

}  // namespace

SystemFaults::SystemFaults(const std::filesystem::path& folder) {
    Faults& now = faults();
    const std::lock_guard lock(now.mutex);
    now.failingRead.clear();
    now.starvedRead.clear();
    now.renamed.clear();
    now.renamesLeft = now.renamesFailed = 0;
    now.renameFailure = EIO;
    now.entriesLeft = -1;
    now.onFolderMade = nullptr;
    now.onFolderOpened = nullptr;
    now.onFolderNotMade = nullptr;
    now.openedName.clear();
    now.onFileOpened = nullptr;
    now.folderStatusFailures = 0;
    now.lockedName.clear();
    now.onLockFailure = nullptr;
    now.failedOpenName.clear();
    now.readToEndName.clear();
    now.onReadToEnd = nullptr;
    readsFailed.store(0);
    now.resolvedFolder = (std::filesystem::canonical(folder) / "").string();
    ++life;
    isActive.store(true);
}

SystemFaults::~SystemFaults() {
    isActive.store(false);
    ++life;
    allocationsBeforeRefusal = never;
    isHeapSpentOnExceptions = false;
}

void SystemFaults::failRenames(int count, std::string start, int reason) {
    const std::lock_guard lock(faults().mutex);
    faults().renamesLeft = count;
    faults().renamed = std::move(start);
    faults().renameFailure = reason;
}

void SystemFaults::limitNewEntries(int count) {
    const std::lock_guard lock(faults().mutex);
    faults().entriesLeft = count;
}

void SystemFaults::whenAFolderIsMade(std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().onFolderMade = std::move(then);
}

void SystemFaults::whenAFolderIsOpened(std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().onFolderOpened = std::move(then);
}

void SystemFaults::failFolderStatus(int count, int reason) {
    const std::lock_guard lock(faults().mutex);
    faults().folderStatusFailures = count;
    faults().folderStatusFailure = reason;
}

void SystemFaults::failLock(std::string name, int reason, std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().lockedName = std::move(name);
    faults().lockFailure = reason;
    faults().onLockFailure = std::move(then);
}

void SystemFaults::whenAFolderCannotBeMade(std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().onFolderNotMade = std::move(then);
}

void SystemFaults::whenAFileIsOpened(std::string name, std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().openedName = std::move(name);
    faults().onFileOpened = std::move(then);
}

void SystemFaults::failOpen(std::string name, int reason) {
    const std::lock_guard lock(faults().mutex);
    faults().failedOpenName = std::move(name);
    faults().openFailure = reason;
}

void SystemFaults::whenAFileIsReadToItsEnd(std::string name, std::function<void()> then) {
    const std::lock_guard lock(faults().mutex);
    faults().readToEndName = std::move(name);
    faults().onReadToEnd = std::move(then);
}

void SystemFaults::failReads(std::string name) {
    const std::lock_guard lock(faults().mutex);
    faults().failingRead = std::move(name);
}

void SystemFaults::starveReads(std::string name) {
    const std::lock_guard lock(faults().mutex);
    faults().starvedRead = std::move(name);
}

void SystemFaults::refuseAllocation(std::size_t after) {
    hasRefused = false;
    allocationsBeforeRefusal = after;
}

void SystemFaults::spendTheHeapOnExceptions() {
    isHeapSpentOnExceptions = true;
}

bool SystemFaults::hasRefusedAllocation() const {
    return hasRefused;
}

int SystemFaults::failedRenames() const {
    const std::lock_guard lock(faults().mutex);
    return faults().renamesFailed;
}

int SystemFaults::failedReads() const {
    return readsFailed.load();
}

std::size_t refuseEachAllocation(const std::filesystem::path& folder, const std::function<void()>& attempt,
                                 const std::function<void(bool isRefused)>& check) {
    bool isRefused = true;
    std::size_t point = 0;
    for (; isRefused; ++point) {
        SCOPED_TRACE(testing::Message() << "allocation " << point);
        {
            SystemFaults memory(folder);
            memory.refuseAllocation(point);
            attempt();
            isRefused = memory.hasRefusedAllocation();
        }
        check(isRefused);
    }
    return point;
}

FullDisk::FullDisk(off_t bytes, Overflow onOverflow, int reason) {
    room.bytes.store(bytes);
    room.reason.store(reason);
    room.onOverflow.store(onOverflow);
    room.isFull.store(true);
}

FullDisk::~FullDisk() {
    room.isFull.store(false);
}

}  // namespace fakes

// The stand-ins. Each asks the real function unless a fault is due. They are seen from outside the program, so that
// the libraries' calls reach them too.
#define VISIBLE __attribute__((visibility("default")))

extern "C" VISIBLE int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    using fakes::faults;
    if (fakes::isActive.load()) {
        const std::lock_guard lock(faults().mutex);
        if (faults().renamesLeft > 0 && fakes::isRenamedOnto(toFolder, to)) {
            --faults().renamesLeft;
            ++faults().renamesFailed;
            errno = faults().renameFailure;
            return -1;
        }
    }
    static auto* const renameFile = fakes::real<int(int, const char*, int, const char*)>("renameat");
    return renameFile(fromFolder, from, toFolder, to);
}

extern "C" VISIBLE ssize_t read(int descriptor, void* buffer, std::size_t size) {
    using fakes::faults;
    if (fakes::isActive.load()) {
        const std::lock_guard lock(faults().mutex);
        if (fakes::isFile(descriptor, faults().failingRead)) {
            ++fakes::readsFailed;
            errno = EIO;
            return -1;
        }
    }
    static auto* const readFile = fakes::real<ssize_t(int, void*, std::size_t)>("read");
    const ssize_t result = readFile(descriptor, buffer, size);
    if (result == 0 && fakes::isActive.load()) {
        std::function<void()> then;
        {
            const std::lock_guard lock(faults().mutex);
            if (faults().onReadToEnd && fakes::isFile(descriptor, faults().readToEndName))
                then = std::exchange(faults().onReadToEnd, nullptr);
        }
        if (then) then();
        errno = 0;
    }
    return result;
}

namespace fakes {
namespace {

/// Whether the path is that of the folder, or of anything in it. Allocates nothing.
bool isInFolder(std::string_view path) {
    const std::string_view folder = faults().resolvedFolder;
    return path.starts_with(folder) || path == folder.substr(0, folder.size() - 1);
}

/// Whether making the entry of that name, in the folder open as `folder`, is refused for want of inodes; one that is
/// made is counted. Allocates nothing.
bool isNewEntryRefused(int folder, const char* name) {
    if (!isActive.load()) return false;
    const std::lock_guard lock(faults().mutex);
    if (faults().entriesLeft < 0) return false;
    std::array<char, PATH_MAX> buffer{};
    const std::string_view where = name[0] == '/' ? std::string_view(name) : pathOf(folder, buffer);
    struct stat status {};
    if (!isInFolder(where) || fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) return false;
    if (faults().entriesLeft == 0) return true;
    --faults().entriesLeft;
    return false;
}

/// Something happened to a folder at that path: when it lies in the folder, what is to run then does, once.
void runOnce(std::string_view path, std::function<void()> Faults::*when) {
    if (!isActive.load()) return;
    std::function<void()> then;
    {
        const std::lock_guard lock(faults().mutex);
        const std::string_view folder = faults().resolvedFolder;
        if (!path.starts_with(folder) || path.substr(folder.size()).find('/') != std::string_view::npos) return;
        then = std::exchange(faults().*when, nullptr);
    }
    if (then) then();
}

/// Whether the open file or folder is the folder, or anything in it. Allocates nothing.
bool isInFolder(int descriptor) {
    std::array<char, PATH_MAX> buffer{};
    return isInFolder(pathOf(descriptor, buffer));
}

/// Whether the open file or folder lies in the folder, or in a folder in it, under that name. Allocates nothing.
bool isNamed(int descriptor, std::string_view name) {
    if (name.empty()) return false;
    std::array<char, PATH_MAX> buffer{};
    const std::string_view path = pathOf(descriptor, buffer);
    return isInFolder(path) && path.ends_with(name) && path.size() > name.size() &&
           path[path.size() - name.size() - 1] == '/';
}

/// A file was opened as `descriptor`: when it is the one that the faults wait for, what is to run then does, once.
void runOnceOpened(int descriptor) {
    if (!isActive.load()) return;
    std::function<void()> then;
    {
        const std::lock_guard lock(faults().mutex);
        if (!faults().onFileOpened || !isNamed(descriptor, faults().openedName)) return;
        then = std::exchange(faults().onFileOpened, nullptr);
    }
    then();
}

/// The reason that this ask for the status of an open folder is to fail for, or 0. Allocates nothing.
int folderStatusFailure(int descriptor, const struct stat& status) {
    if (!isActive.load() || !S_ISDIR(status.st_mode)) return 0;
    const std::lock_guard lock(faults().mutex);
    if (faults().folderStatusFailures == 0 || !isInFolder(descriptor)) return 0;
    --faults().folderStatusFailures;
    return faults().folderStatusFailure;
}

}  // namespace
}  // namespace fakes

extern "C" VISIBLE int flock(int descriptor, int operation) noexcept {
    using fakes::faults;
    if (fakes::isActive.load() && (operation & (LOCK_SH | LOCK_EX)) != 0) {
        int reason = 0;
        std::function<void()> then;
        {
            const std::lock_guard lock(faults().mutex);
            if (fakes::isNamed(descriptor, faults().lockedName)) {
                faults().lockedName.clear();
                reason = faults().lockFailure;
                then = std::exchange(faults().onLockFailure, nullptr);
            }
        }
        if (reason != 0) {
            if (then) then();
            errno = reason;
            return -1;
        }
    }
    static auto* const lockFile = fakes::real<int(int, int)>("flock");
    return lockFile(descriptor, operation);
}

extern "C" VISIBLE int mkdir(const char* path, mode_t mode) {
    if (fakes::isNewEntryRefused(AT_FDCWD, path)) {
        errno = ENOSPC;
        return -1;
    }
    static auto* const makeFolder = fakes::real<int(const char*, mode_t)>("mkdir");
    const int result = makeFolder(path, mode);
    if (result == 0) fakes::runOnce(path, &fakes::Faults::onFolderMade);
    if (result != 0 && errno == EEXIST) {
        fakes::runOnce(path, &fakes::Faults::onFolderNotMade);
        errno = EEXIST;
    }
    return result;
}

extern "C" VISIBLE int openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if ((flags & O_DIRECTORY) != 0 && folder == AT_FDCWD) fakes::runOnce(name, &fakes::Faults::onFolderOpened);
    if (fakes::isActive.load()) {
        const std::lock_guard lock(fakes::faults().mutex);
        if (!fakes::faults().failedOpenName.empty() && fakes::faults().failedOpenName == name) {
            fakes::faults().failedOpenName.clear();
            errno = fakes::faults().openFailure;
            return -1;
        }
    }
    if ((flags & O_CREAT) != 0 && fakes::isNewEntryRefused(folder, name)) {
        errno = ENOSPC;
        return -1;
    }
    static auto* const openFile = fakes::real<int(int, const char*, int, ...)>("openat");
    const int opened = openFile(folder, name, flags, mode);
    if (opened >= 0) {
        const int reason = errno;
        fakes::runOnceOpened(opened);
        errno = reason;
    }
    return opened;
}

namespace fakes {
namespace {

/// The C library's own, looked up on first use.
int statFile(int descriptor, struct stat* status) {
    static auto* const statReally = real<int(int, struct stat*)>("fstat");
    return statReally(descriptor, status);
}

/// How much of a write of that size fits on a full disk; all of it when the disk has room. Allocates nothing.
std::size_t roomFor(int descriptor, std::size_t size) {
    if (!room.isFull.load()) return size;
    struct stat status {};
    if (statFile(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return size;
    const off_t offset = lseek(descriptor, 0, SEEK_CUR);
    if (offset < 0) return size;
    const off_t left = std::max<off_t>(room.bytes.load() - offset, 0);
    return std::min(size, static_cast<std::size_t>(left));
}

}  // namespace
}  // namespace fakes

extern "C" VISIBLE ssize_t write(int descriptor, const void* buffer, std::size_t size) {
    static auto* const writeFile = fakes::real<ssize_t(int, const void*, std::size_t)>("write");
    const std::size_t fits = fakes::roomFor(descriptor, size);
    if (fits == 0 && size > 0) {
        if (const fakes::FullDisk::Overflow overflow = fakes::room.onOverflow.load()) overflow();
        errno = fakes::room.reason.load();
        return -1;
    }
    return writeFile(descriptor, buffer, fits);
}

extern "C" VISIBLE int fstat(int descriptor, struct stat* status) noexcept {
    using fakes::statFile;
    const int result = statFile(descriptor, status);
    if (result != 0) return result;
    if (const int reason = fakes::folderStatusFailure(descriptor, *status); reason != 0) {
        errno = reason;
        return -1;
    }
    fakes::startStarving(descriptor, *status);
    return result;
}

// The memory of an exception that is about to be thrown. The C++ library asks the heap first, and its own pool when the
// heap fails, as it fails once it is spent.
extern "C" VISIBLE void* __cxa_allocate_exception(std::size_t size) noexcept {
    static auto* const allocate = fakes::real<void*(std::size_t)>("__cxa_allocate_exception");
    if (fakes::isActive.load() && fakes::isHeapSpentOnExceptions) errno = ENOMEM;
    return allocate(size);
}

// Memory. Only the plain forms of operator new are stood in front of, and no operator delete: each allocation is
// made by the function that would have made it without the stand-in, so it pairs with the matching delete, and a
// sanitizer sees every allocation and every mismatch. A buffer read into is a string's, which takes the plain form.

VISIBLE void* operator new(std::size_t size) {
    if (fakes::isRefused(size)) throw std::bad_alloc();
    return fakes::next(fakes::nextNew, "_Znwm")(size);
}

VISIBLE void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    if (fakes::isRefused(size)) return nullptr;
    return fakes::next(fakes::nextNewNothrow, "_ZnwmRKSt9nothrow_t")(size, tag);
}
