/*
 * Turns the music and the effects on or off through the engine's audio service, each at volume 0.7
 * or 0.
 */
#include "core/Sound.h"

#include "engine/app/Engine.h"

namespace velkandrum::sound {
namespace {

float volume(bool isOn) {
    return isOn ? 0.7F : 0;
}

}  // namespace

void switchMusic(bool isOn) {
    engine::Audio& audio = engine::services().audio;
    audio.setMusicVolume(volume(isOn));
    if (isOn) {
        audio.playMusic(music);
    } else {
        audio.stopMusic();
    }
}

// Unlike the music, effects are only muted here, not stopped.
void switchEffects(bool isOn) {
    engine::services().audio.setEffectsVolume(volume(isOn));
}

}  // namespace velkandrum::sound
