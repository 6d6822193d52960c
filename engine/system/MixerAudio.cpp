/*
 * Plays music and effects through SDL_mixer, decoding each file on first request and keeping it
 * until shutdown. Calls that need sound go through `open`, which tries the device a single time;
 * stopping, pausing and resuming act only on a device already open. Destroying the `Device` frees
 * the sounds and then closes the output.
 */
#include "engine/system/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/system/Assets.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// About 23 ms: a click still feels immediate.
constexpr int bufferSamples = 1024;
constexpr int simultaneousEffects = 16;
constexpr int anyChannel = -1;
constexpr int forEver = -1;

int mixerVolume(float volume) {
    // Clamped first, so 0.5 gives 64 of 128 and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

/// Tunes or effects, each loaded at most once.
template <class Sound, Sound* (*decode)(SDL_RWops*, int), void (*release)(Sound*)>
class SoundCache {
public:
    /// Null for a bad file.
    Sound* get(const Assets& assets, std::string_view file) {
        const auto [entry, isNew] = entries.try_emplace(std::string(file));
        // A file that fails keeps its entry with a null sound, so later requests neither read nor
        // log it again.
        if (isNew) entry->second.load(assets, file);
        return entry->second.sound.get();
    }

private:
    struct Entry {
        void load(const Assets& assets, std::string_view file) {
            bytes = assets.tryRead(file).value_or("");
            if (bytes.empty()) return log::error("The sound %s is missing or empty", file);
            // `SDL_TRUE` hands the stream to the decoder to free, but the bytes stay the entry's
            // own.
            sound.reset(decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
            if (!sound) log::error("Cannot decode the sound %s: %s", file, Mix_GetError());
        }

        /// A tune is decoded from these while it plays.
        std::string bytes;
        // Declared after `bytes`, so it is released before the memory that it may still read.
        Handle<Sound, release> sound;
    };

    std::map<std::string, Entry> entries;
};

struct Output {
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Depends on `hasDriver`, which must stay declared above it to be initialized first.
    const bool isOpen = hasDriver && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
};

}  // namespace

struct MixerAudio::Device {
    // Declared first and so destroyed last: the caches must free their sounds while the mixer is
    // still open.
    Output output;
    SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> tunes;
    SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> effects;
};

MixerAudio::MixerAudio(const Assets& assets) : assets(assets) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::preloadMusic(std::string_view file) {
    if (open()) device->tunes.get(assets, file);
}

void MixerAudio::playMusic(std::string_view file) {
    if (!open()) return;
    if (Mix_Music* tune = device->tunes.get(assets, file)) Mix_PlayMusic(tune, forEver);
}

void MixerAudio::stopMusic() {
    if (device) Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
    if (device) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (device) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (open()) Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::preloadEffect(std::string_view file) {
    if (open()) device->effects.get(assets, file);
}

void MixerAudio::playEffect(std::string_view file) {
    if (!open()) return;
    // With all 16 channels busy, the effect is dropped.
    if (Mix_Chunk* effect = device->effects.get(assets, file)) Mix_PlayChannel(anyChannel, effect, 0);
}

void MixerAudio::setEffectsVolume(float volume) {
    // For volume, the same -1 means every channel at once.
    if (open()) Mix_Volume(anyChannel, mixerVolume(volume));
}

void MixerAudio::shutDown() {
    device.reset();
}

bool MixerAudio::open() {
    // The flag outlasts `shutDown`, so after it this gives false and the device is not opened
    // again.
    if (hasTriedToOpen) return device != nullptr;
    hasTriedToOpen = true;

    auto opened = std::make_unique<Device>();
    if (!opened->output.isOpen) {
        log::warning("No sound device, so the game is silent (%s)", Mix_GetError());
        // Dropping `opened` here also undoes whatever part of the audio setup succeeded.
        return false;
    }
    Mix_AllocateChannels(simultaneousEffects);
    device = std::move(opened);
    return true;
}

}  // namespace engine
