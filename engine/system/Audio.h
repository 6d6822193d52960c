#pragma once

#include <string_view>

namespace engine {

/// One tune and any number of effects. Files are asset names; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(std::string_view file) = 0;
    /// Plays from the start, in a loop.
    virtual void playMusic(std::string_view file) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(std::string_view file) = 0;
    virtual void playEffect(std::string_view file) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Stops every sound and lets go of what was loaded.
    virtual void shutDown() = 0;
};

}  // namespace engine
