/*
 * Gives tests a world they control: scripted draws, recorded sound, requests and Java calls, a
 * captured log, and real files in folders that go with their owner. The process takes mounts of
 * its own once, as the program starts, because that has to come before a second thread; temporary
 * folders then go to memory where they can. Log captures form a chain in which the newest receives
 * the lines and hands the log back when it ends, so they must end in the reverse order of their
 * start.
 */
#include "tests/support/Fakes.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fakes {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;

LogCapture* newestCapture = nullptr;

/// Where the temporary folders are made, when the system has it.
constexpr const char* sharedMemory = "/dev/shm";
/// A memory file system of the program's own in its /dev/shm, for a folder moved to another disk.
constexpr const char* anotherDisk = "/dev/shm/another-disk";

/// A program with more than one thread cannot leave the system's mounts: they are left as the program starts.
[[maybe_unused]] const bool leftAtTheStart = hasOwnMounts();

/// Nothing when there is no such folder.
std::optional<dev_t> deviceOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_dev;
}

/// A new folder in `parent`.
fs::path makeFolderIn(const fs::path& parent) {
    // `mkdtemp` replaces the X's in this very buffer, so `name` then holds the path of the folder
    // made.
    std::string name = parent / "velkandrum-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

bool enterOwnMounts() {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return false;
    // Made private before anything is mounted: with shared propagation the new /dev/shm would
    // appear in the system's mounts too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    // The folder for the other disk is made after the tmpfs is mounted, and so inside it. Should
    // the last mount fail, it is a plain folder on the same device, which `TemporaryFolder` passes
    // over when it looks for a place away from /dev/shm.
    if (fs::is_directory(sharedMemory) &&
        ::mount("velkandrum-tests", sharedMemory, "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0 &&
        ::mkdir(anotherDisk, 01777) == 0)
        ::mount("velkandrum-tests", anotherDisk, "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777");
    return true;
}

bool hasOwnMounts() {
    // Tried once and the answer kept: a second run would mount another tmpfs over the folders
    // already made.
    static const bool hasThem = enterOwnMounts();
    return hasThem;
}

// The death signal covers only a parent that ends after it was asked for, so the child asks first
// and then compares `getppid` with the id taken before the fork. `_exit` leaves without running
// the exit handlers copied from the parent.
pid_t forkChild() {
    const pid_t parent = getpid();
    const pid_t child = fork();
    // A parent that ended before the child asked to die with it has left the child to another.
    if (child == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(127);
    return child;
}

TemporaryFolder::TemporaryFolder() {
    // Should a folder be made before the program starts, the mounts are left first.
    hasOwnMounts();
    folder = makeFolderIn(fs::is_directory(sharedMemory) ? fs::path(sharedMemory) : fs::temp_directory_path());
}

TemporaryFolder::TemporaryFolder(const fs::path& awayFrom) {
    hasOwnMounts();
    // The program's own disk first, which goes with it however it ends.
    for (const fs::path& parent :
         {fs::path(anotherDisk), fs::temp_directory_path(), fs::path("/var/tmp"), fs::path(sharedMemory)}) {
        // A candidate that does not exist is passed over, and so is one with the device number of
        // `awayFrom`. If none is left, `folder` stays empty.
        const std::optional<dev_t> device = deviceOf(parent);
        if (device && device != deviceOf(awayFrom)) {
            folder = makeFolderIn(parent);
            return;
        }
    }
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, and a test may have removed the folder already.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Includes the descriptor that the iterator itself holds while it reads, so compare the results of
// two calls.
long openDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}

void makeDevice(const std::filesystem::path& path) {
    if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) std::filesystem::create_symlink("/dev/zero", path);
}

// The single quotes keep a path with spaces together, so no path may contain one itself. In here
// `anotherDisk` is the parameter, not the constant of that name.
std::vector<std::pair<const char*, std::string>> waysToRemove(const fs::path& folder,
                                                              const TemporaryFolder& anotherDisk) {
    std::vector<std::pair<const char*, std::string>> ways{{"removed", fmt::format("rm -r '{}'", folder.string())}};
    if (anotherDisk.path().empty()) {
        tellOfNoOtherDisk();
    } else {
        ways.emplace_back("moved to another disk",
                          fmt::format("mv '{}' '{}'", folder.string(), anotherDisk.path().string()));
    }
    return ways;
}

void tellOfNoOtherDisk() {
    std::cout << "There is no other file system here: the cases that move a folder to another disk are left out\n";
}

void TemporaryFolder::write(std::string_view name, std::string_view content) const {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << content;
}

std::string TemporaryFolder::read(std::string_view name) const {
    return engine::Assets(folder).read(name);
}

std::vector<std::string> TemporaryFolder::fileNames(std::string_view inner) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / inner))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void ScriptedRandom::script(const std::vector<float>& uniforms) {
    scripted.insert(scripted.end(), uniforms.begin(), uniforms.end());
}

long ScriptedRandom::next() {
    ++draws;
    if (scripted.empty()) return nrand48(stream.data());

    constexpr long range = 1L << 31;
    const double uniform = scripted.front();
    scripted.pop_front();
    // 0.5 becomes 1073741824. 1 would become 2^31, one more than `nrand48` can return, and is
    // capped.
    return std::min(static_cast<long>(uniform * range), range - 1);
}

void RecordingAudio::playMusic(std::string_view file) {
    music = file;
    isPaused = false;
}

void RecordingAudio::shutDown() {
    stopMusic();
    isShutDown = true;
}

void RecordingHttp::post(engine::HttpRequest request, Completion completion) {
    requests.push_back(std::move(request));
    completions.push_back(std::move(completion));
}

void RecordingHttp::complete(const engine::HttpResponse& response) {
    ASSERT_FALSE(completions.empty()) << "no request is waiting for an answer";
    // Taken off the queue before it runs, because a completion may itself post a request or answer
    // the next one.
    const Completion completion = std::move(completions.front());
    completions.pop_front();
    completion(response);
}

void RecordingJava::call(const engine::JavaCall& call) {
    calls.push_back(fmt::format("{}({})", call.method, fmt::join(call.arguments, ", ")));
}

LogCapture::LogCapture() : outer(std::exchange(newestCapture, this)) {
    takeOver();
}

LogCapture::~LogCapture() {
    newestCapture = outer;
    if (outer) {
        outer->takeOver();
    } else {
        engine::log::setSink({});
        engine::log::setLevel(Level::Warning);
    }
    for (const ExpectedError& expected : expectedErrors) {
        EXPECT_TRUE(expected.hasCome) << "no error was logged that contains: " << expected.part;
    }
}

void LogCapture::expectError(std::string part) {
    const std::scoped_lock lock(mutex);
    expectedErrors.push_back({std::move(part)});
}

void LogCapture::allowError(std::string part) {
    const std::scoped_lock lock(mutex);
    // Counts as come from the start, so the destructor does not insist on it.
    expectedErrors.push_back({.part = std::move(part), .hasCome = true});
}

std::vector<std::string> LogCapture::lines() const {
    const std::scoped_lock lock(mutex);
    return captured;
}

bool LogCapture::contains(std::string_view part) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(captured, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void LogCapture::clear() {
    const std::scoped_lock lock(mutex);
    // Announcements stay: an expected error that has not come by the end still fails the test.
    captured.clear();
}

void LogCapture::takeOver() {
    engine::log::setLevel(Level::Debug);
    engine::log::setSink([this](Level level, std::string_view line) { record(level, line); });
}

void LogCapture::record(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    captured.emplace_back(line);
    if (level != Level::Error) return;

    bool isExpected = false;
    // There is no stop at the first match, so one line can fulfil several announcements: "cannot
    // save file" meets both "save" and "file".
    for (ExpectedError& expected : expectedErrors) {
        if (line.find(expected.part) != std::string_view::npos) isExpected = expected.hasCome = true;
    }
    EXPECT_TRUE(isExpected) << "an error was logged: " << line;
}

// Members are built in the order of their declaration, not of this list. The log comes first and
// so outlives the others, and the temporary folders exist before the assets and saves open on
// them.
FakeServices::FakeServices(const fs::path& assetFolder, engine::WritableFolder::OwnFiles isOwnFile)
    : assets(assetFolder.empty() ? scratchAssets.path() : assetFolder),
      ownFiles(std::move(isOwnFile)),
      openSaves(std::in_place, saves.path(), ownFiles) {}

void FakeServices::reopenSaves() {
    // The old folder is closed before the same path is opened again. The new one is built in the
    // storage of the same optional, so the reference `folder` leads to it.
    openSaves.reset();
    openSaves.emplace(saves.path(), ownFiles);
}

}  // namespace fakes
