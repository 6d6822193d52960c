#include "tests/support/SystemFaults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>
#include <string_view>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fakes {
namespace {

/// What the faults are, while one `SystemFaults` lives.
struct Faults {
    std::mutex mutex;
    /// The folder as the code names it, and as the system names its open files; both end in a slash.
    std::string folder;
    std::string resolvedFolder;
    std::string failingRead;
    std::string starvedRead;
    std::string renamed;
    int renamesLeft = 0;
    int renamesFailed = 0;
    int readsFailed = 0;
};

std::atomic<bool> isActive{false};
constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
/// The size from which the next allocation fails.
std::atomic<std::size_t> refusedFrom{never};
/// How many allocations of this thread succeed before one is refused, and whether it has been.
thread_local std::size_t allocationsBeforeRefusal = never;
thread_local bool hasRefused = false;

Faults& faults() {
    static Faults instance;
    return instance;
}

/// The C library's own function, which the one here stands in front of.
template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The name of the open file when it lies directly in the folder; empty otherwise. Allocates nothing.
std::string_view nameOf(int descriptor, std::array<char, PATH_MAX>& buffer, std::string_view folder) {
    std::array<char, 32> link{};
    std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link.data(), buffer.data(), buffer.size());
    if (length <= 0) return {};
    std::string_view path(buffer.data(), static_cast<std::size_t>(length));
    if (!path.starts_with(folder)) return {};
    path.remove_prefix(folder.size());
    return path.find('/') == std::string_view::npos ? path : std::string_view{};
}

/// Whether the open file is the one named, in the folder.
bool isFile(int descriptor, const std::string& name) {
    if (name.empty()) return false;
    std::array<char, PATH_MAX> buffer{};
    return nameOf(descriptor, buffer, faults().resolvedFolder) == name;
}

void startStarving(int descriptor, const struct stat& status) {
    if (!isActive.load()) return;
    Faults& now = faults();
    const std::lock_guard lock(now.mutex);
    if (!S_ISREG(status.st_mode) || !isFile(descriptor, now.starvedRead)) return;
    refusedFrom.store(static_cast<std::size_t>(status.st_size));
    ++now.readsFailed;
}

void* allocate(std::size_t size) noexcept {
    if (allocationsBeforeRefusal != never && allocationsBeforeRefusal-- == 0) {
        hasRefused = true;
        return nullptr;
    }
    std::size_t from = refusedFrom.load(std::memory_order_relaxed);
    if (size >= from && refusedFrom.compare_exchange_strong(from, never)) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

SystemFaults::SystemFaults(const std::filesystem::path& folder) {
    Faults& now = faults();
    const std::lock_guard lock(now.mutex);
    now.failingRead.clear();
    now.starvedRead.clear();
    now.renamed.clear();
    now.renamesLeft = now.renamesFailed = now.readsFailed = 0;
    now.folder = (folder / "").string();
    now.resolvedFolder = (std::filesystem::canonical(folder) / "").string();
    isActive.store(true);
}

SystemFaults::~SystemFaults() {
    isActive.store(false);
    refusedFrom.store(never);
    allocationsBeforeRefusal = never;
}

void SystemFaults::failRenames(int count, std::string start) {
    const std::lock_guard lock(faults().mutex);
    faults().renamesLeft = count;
    faults().renamed = faults().folder + start;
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

bool SystemFaults::hasRefusedAllocation() const {
    return hasRefused;
}

int SystemFaults::failedRenames() const {
    const std::lock_guard lock(faults().mutex);
    return faults().renamesFailed;
}

int SystemFaults::failedReads() const {
    const std::lock_guard lock(faults().mutex);
    return faults().readsFailed;
}

}  // namespace fakes

// The stand-ins. Each asks the real function unless a fault is due. They are seen from outside the program, so that
// the libraries' calls reach them too.
#define VISIBLE __attribute__((visibility("default")))

extern "C" VISIBLE int rename(const char* from, const char* to) noexcept {
    using fakes::faults;
    if (fakes::isActive.load()) {
        const std::lock_guard lock(faults().mutex);
        if (faults().renamesLeft > 0 && std::string_view(to).starts_with(faults().renamed)) {
            --faults().renamesLeft;
            ++faults().renamesFailed;
            errno = EIO;
            return -1;
        }
    }
    static auto* const renameFile = fakes::real<int(const char*, const char*)>("rename");
    return renameFile(from, to);
}

extern "C" VISIBLE ssize_t read(int descriptor, void* buffer, std::size_t size) {
    using fakes::faults;
    if (fakes::isActive.load()) {
        const std::lock_guard lock(faults().mutex);
        if (fakes::isFile(descriptor, faults().failingRead)) {
            ++faults().readsFailed;
            errno = EIO;
            return -1;
        }
    }
    static auto* const readFile = fakes::real<ssize_t(int, void*, std::size_t)>("read");
    return readFile(descriptor, buffer, size);
}

extern "C" VISIBLE int fstat(int descriptor, struct stat* status) noexcept {
    static auto* const statFile = fakes::real<int(int, struct stat*)>("fstat");
    const int result = statFile(descriptor, status);
    if (result == 0) fakes::startStarving(descriptor, *status);
    return result;
}

// Memory, as every allocation of the program asks for it. Only the plain forms are replaced; the others keep the
// library's, which pair with each other.

VISIBLE void* operator new(std::size_t size) {
    if (void* memory = fakes::allocate(size)) return memory;
    throw std::bad_alloc();
}

VISIBLE void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return fakes::allocate(size);
}

VISIBLE void operator delete(void* memory) noexcept {
    std::free(memory);
}

VISIBLE void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

VISIBLE void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
