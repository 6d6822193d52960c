#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/base/Log.h"
#include "engine/system/Services.h"
#include "engine/system/WritableFolder.h"

/// Stand-ins for the outside world. Files are not among them: tests read and write real ones.
namespace fakes {

/// The file that a program holds in its save folder, beside the folder itself.
inline constexpr const char* folderLock = ".in-use";

/// Takes every name for one of the program's own files, as engine tests that write files of any name need.
inline bool isAnyName(std::string_view /*name*/) {
    return true;
}

/// How many descriptors the program has open.
long openDescriptors();

/// Makes a character device there, as a save folder may come to hold one. Only root may make a device; for anyone
/// else a link to one stands in for it.
void makeDevice(const std::filesystem::path& path);

/// Leaves the mounts that this process shares with others for a copy of them that only it and its children see, made
/// private so that nothing mounted on either side reaches the other, and mounts an empty /dev/shm on it, with another
/// disk in it. Each test program does so once, as it starts, when it may; `hasOwnMounts` tells whether it did. Only
/// root may, and only in a process of one thread.
bool enterOwnMounts();

/// Whether the program has mounts of its own, as only root may: what it mounts is seen by no other program, and the
/// system takes it away once the program's last process has ended, however it ended. Its /dev/shm is then a memory file
/// system of its own too, which goes the same way with every temporary folder made in it.
bool hasOwnMounts();

/// Forks as `fork` does, and the child is killed once this program has ended, however it ended, so that none is left
/// waiting on a test that is gone. Called from the thread that runs the tests: the child dies with the thread that
/// forked it.
pid_t forkChild();

/// A new, empty folder, in memory where the system offers that. It goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// One on another file system than the one that holds `awayFrom`, as a folder moved to another disk goes to. Its
    /// path is empty when the system offers none.
    explicit TemporaryFolder(const std::filesystem::path& awayFrom);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

    /// Makes the folders that `name` passes through.
    void write(std::string_view name, std::string_view content) const;
    /// Throws when there is no such file.
    std::string read(std::string_view name) const;
    /// Sorted: those in the folder, or in the folder of that name in it.
    std::vector<std::string> fileNames(std::string_view inner = {}) const;

private:
    std::filesystem::path folder;
};

/// Says that the cases that move a folder to another disk are left out, since the system offers none.
void tellOfNoOtherDisk();

/// Shell commands that make a folder stop existing, by name: removing it, and, where there is another disk, moving it
/// to a folder there, which copies it and then removes it.
std::vector<std::pair<const char*, std::string>> waysToRemove(const std::filesystem::path& folder,
                                                              const TemporaryFolder& anotherDisk);

struct SteppedClock final : engine::Clock {
    engine::UnixTime now() const override { return time; }
    /// A negative number sets the clock back.
    void advance(int seconds) { time += static_cast<engine::UnixTime>(seconds); }

    engine::UnixTime time = 1'700'000'000;
};

/// Gives the scripted draws first, then the same numbers in every test.
class ScriptedRandom final : public engine::Random {
public:
    /// Queues results of `uniform`, each from 0 to 1.
    void script(const std::vector<float>& uniforms);

    /// Scripted draws that are yet to be taken.
    std::size_t remaining() const { return scripted.size(); }

    int draws = 0;

private:
    long next() override;

    std::deque<float> scripted;
    std::array<unsigned short, 3> stream{0x330E, 0xABCD, 0x1234};
};

struct RecordingAudio final : engine::Audio {
    void preloadMusic(std::string_view file) override { preloaded.emplace_back(file); }
    void playMusic(std::string_view file) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { isPaused = true; }
    void resumeMusic() override { isPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(std::string_view file) override { preloaded.emplace_back(file); }
    void playEffect(std::string_view file) override { effects.emplace_back(file); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void shutDown() override;

    bool isMusicPlaying() const { return !music.empty() && !isPaused; }

    /// The tune that plays or is paused; empty for none.
    std::string music;
    bool isPaused = false;
    bool isShutDown = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<std::string> preloaded;
    /// Every effect played, oldest first.
    std::vector<std::string> effects;
};

/// Holds each request until the test answers it.
class RecordingHttp final : public engine::Http {
public:
    void post(engine::HttpRequest request, Completion completion) override;

    /// Each of these completes the oldest pending request, at once.
    void answer(std::string body) { complete({.failure = "", .status = 200, .body = std::move(body)}); }
    void fail(std::string failure = "no connection") { complete({.failure = std::move(failure), .body = ""}); }
    void complete(const engine::HttpResponse& response);

    std::size_t pending() const { return completions.size(); }

    /// Every request made, answered or not.
    std::vector<engine::HttpRequest> requests;

private:
    std::deque<Completion> completions;
};

struct RecordingJava final : engine::Java {
    void call(const engine::JavaCall& call) override;

    /// Such as "addAds()" and "openDialogShare(3, 0, 12, 1)".
    std::vector<std::string> calls;
};

/// Collects the log, debug lines included, while it lives. An error that was not announced fails the running test,
/// and so does one that was announced and never came. Captures may nest; the newest has the log.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Announces one or more errors that contain `part`.
    void expectError(std::string part);
    /// Lets errors that contain `part` pass, without insisting on one.
    void allowError(std::string part);

    std::vector<std::string> lines() const;
    /// Whether some line contains `part`.
    bool contains(std::string_view part) const;
    void clear();

private:
    struct ExpectedError {
        std::string part;
        bool hasCome = false;
    };

    void takeOver();
    void record(engine::log::Level level, std::string_view line);

    LogCapture* outer;
    mutable std::mutex mutex;
    std::vector<std::string> captured;
    std::vector<ExpectedError> expectedErrors;
};

/// Everything that an engine needs.
struct FakeServices {
    /// With no folder given, the assets are what the test writes to `scratchAssets`. The saves are the files that
    /// `isOwnFile` names.
    explicit FakeServices(const std::filesystem::path& assetFolder = {},
                          engine::WritableFolder::OwnFiles isOwnFile = isAnyName);

    engine::Services services() { return {assets, folder, clock, random, audio, http, java, mainQueue}; }

    /// Opens the saves anew, as a program that starts after a kill: what was gathered and not committed is lost.
    void reopenSaves();

    LogCapture log;
    TemporaryFolder scratchAssets;
    TemporaryFolder saves;
    engine::Assets assets;
    engine::WritableFolder::OwnFiles ownFiles;
    std::optional<engine::WritableFolder> openSaves;
    /// Stays valid when the saves are opened anew.
    engine::WritableFolder& folder = *openSaves;
    SteppedClock clock;
    ScriptedRandom random;
    RecordingAudio audio;
    RecordingHttp http;
    RecordingJava java;
    engine::MainQueue mainQueue;
};

}  // namespace fakes
