/*
 * Drives the audio class through real SDL_mixer calls on SDL's dummy driver, then checks the
 * mixer's global state and the captured log. The fixture writes a generated WAV into scratch
 * assets, which the tests play by name.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/system/MixerAudio.h"
#include "tests/support/Fakes.h"

namespace engine {
namespace {

/// Half a minute of 8-bit silence at 8 kHz.
std::string waveFile() {
    using namespace std::string_literals;
    // The sizes are little-endian: A4 A9 03 00 is 240036, the 240000 sample bytes plus 36 of
    // header. The s suffix keeps the embedded zeros.
    return "RIFF\xA4\xA9\x03\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\xA9\x03\0"s +
           std::string(240'000, '\x80');
}

struct MixerAudioTest : testing::Test {
    // Runs after both members are built, so the driver choice counts only because the device is
    // opened later.
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        outside.scratchAssets.write("hum.wav", waveFile());
    }

    // Declared before audio, which is built from its assets and destroyed first.
    fakes::FakeServices outside;
    MixerAudio audio{outside.assets};
};

TEST_F(MixerAudioTest, MusicAndEffectsKeepTheirOwnVolumes) {
    audio.setMusicVolume(0.5F);
    audio.setEffectsVolume(0.25F);
    audio.playMusic("hum.wav");
    audio.playEffect("hum.wav");
    audio.playEffect("hum.wav");

    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Passing -1 queries without changing; 0.5 of the maximum 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_EQ(Mix_Volume(1, -1), 32);
}

TEST_F(MixerAudioTest, MusicPausesResumesAndStartsAfreshFromAPause) {
    audio.playMusic("hum.wav");
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.pauseMusic();
    audio.playMusic("hum.wav");
    EXPECT_FALSE(Mix_PausedMusic());
    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, ABadFileIsNamedOnceAndPlaysAsSilence) {
    outside.scratchAssets.write("bad.ogg", "this is no sound at all");
    outside.log.expectError("bad.ogg");
    outside.log.expectError("missing.mp3");

    audio.playEffect("bad.ogg");
    audio.playEffect("bad.ogg");
    audio.playMusic("missing.mp3");
    EXPECT_THAT(outside.log.lines(), testing::SizeIs(2));
}

TEST_F(MixerAudioTest, WithNoDeviceItSaysSoOnceAndCarriesOn) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio.playMusic("hum.wav");
    audio.playEffect("hum.wav");
    audio.pauseMusic();
    audio.shutDown();
    EXPECT_THAT(outside.log.lines(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

}  // namespace
}  // namespace engine
