/*
 * Gives the audio files short names and declares the switches for the tune and the effects.
 */
#pragma once

#include <array>
#include <string_view>

namespace velkandrum::sound {

inline constexpr std::string_view music = "sound/bg.mp3";

inline constexpr std::string_view attack = "sound/attack.ogg";
inline constexpr std::string_view visible = "sound/visible.ogg";
inline constexpr std::string_view click = "sound/click.ogg";
inline constexpr std::string_view end = "sound/end.ogg";
inline constexpr std::string_view powerUp = "sound/powerup.ogg";
inline constexpr std::string_view growth = "sound/time_em.ogg";
inline constexpr std::string_view success = "sound/success.ogg";

// The size follows from this list, so an effect declared above but not added here is missing
// without a compile error. The tune is left out.
inline constexpr std::array effects{attack, visible, click, end, powerUp, growth, success};

/// Starts the tune from its beginning, or silences and stops it.
void switchMusic(bool isOn);
void switchEffects(bool isOn);

}  // namespace velkandrum::sound
