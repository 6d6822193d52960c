#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/system/Audio.h"

namespace engine {

/// Sound through SDL_mixer. The device is opened at first use; without one, everything is silently left out.
/// A file that is missing or cannot be decoded is logged as an error, once, and plays as silence.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& assets);
    ~MixerAudio() override;

    void preloadMusic(std::string_view file) override;
    void playMusic(std::string_view file) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void preloadEffect(std::string_view file) override;
    void playEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

    void shutDown() override;

private:
    struct Device;

    /// Opens the device if that is yet to be tried, and says whether there is one.
    bool open();

    const Assets& assets;
    bool hasTriedToOpen = false;
    std::unique_ptr<Device> device;
};

}  // namespace engine
