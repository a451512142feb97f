/*
 * Runs the SDL_mixer backend for real, on SDL's "dummy" driver, which needs no sound card, and
 * reads the channel volumes back from SDL_mixer itself. Each test sets SDL_AUDIODRIVER before
 * opening, because SDL picks its driver when audio starts. The clips are the project's own sounds,
 * apart from one made of bytes that no decoder accepts.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/environment_scope.h"

namespace Engine::Testing {
namespace {

class SdlAudioBackendTest : public EngineFixture {
 protected:
  void SetUp() override { Resources::SetRoot(std::filesystem::path(KIVO_SOURCE_DIR) / "resources"); }
};

TEST_F(SdlAudioBackendTest, ClipsPlayAndStopOnMixerChannelsOfTheDummyDevice) {
  EnvironmentScope driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  // Just two channels, so that two looping sounds are enough to fill the device.
  auto backend = SdlAudioBackend::Open(error, 2);
  ASSERT_NE(backend, nullptr) << error;
  auto music = Resources::Load<AudioClip>("Sounds/MusicLoop");
  auto click = Resources::Load<AudioClip>("Sounds/Click");

  // Looping, so that neither can run out while the test looks.
  const AudioVoice loop = backend->Play(music, 0.5f, true);
  const AudioVoice ticks = backend->Play(click, 1.0f, true);
  EXPECT_TRUE(backend->IsPlaying(loop));
  EXPECT_TRUE(backend->IsPlaying(ticks));
  EXPECT_NE(loop.Channel, ticks.Channel);
  // A volume of -1 only asks for the current one. The maximum is 128, so a gain of 0.5 shows as 64
  // and 0.25 as 32.
  EXPECT_EQ(Mix_Volume(loop.Channel, -1), MIX_MAX_VOLUME / 2);
  backend->SetGain(loop, 0.25f);
  EXPECT_EQ(Mix_Volume(loop.Channel, -1), MIX_MAX_VOLUME / 4);

  // Both channels busy: a third sound is refused rather than cutting one off.
  EXPECT_TRUE(backend->Play(click, 1.0f, false).IsNull());
  EXPECT_TRUE(Captured().Contains("'Sounds/Click' not played: all channels are busy"));

  backend->Stop(loop);
  EXPECT_FALSE(backend->IsPlaying(loop));
  // The freed channel goes to the next sound; the old voice does not answer for it.
  const AudioVoice next = backend->Play(music, 1.0f, true);
  // The other channel is still ticking, so the freed one is the only choice. Both voices now carry
  // the same channel number, which therefore cannot be enough to identify a sound.
  EXPECT_EQ(next.Channel, loop.Channel);
  EXPECT_TRUE(backend->IsPlaying(next));
  EXPECT_FALSE(backend->IsPlaying(loop));
  // Calls with the old voice must do nothing; otherwise they would stop or mute the new sound on
  // the same channel.
  backend->Stop(loop);
  backend->SetGain(loop, 0.0f);
  EXPECT_TRUE(backend->IsPlaying(next));
  EXPECT_EQ(Mix_Volume(next.Channel, -1), MIX_MAX_VOLUME);

  std::string second;
  // The first backend still holds the device, so a second one is refused with a reason.
  EXPECT_EQ(SdlAudioBackend::Open(second), nullptr);
  EXPECT_EQ(second, "the SDL2_mixer device is already open");
}

TEST_F(SdlAudioBackendTest, AClipThatCannotBeDecodedIsReportedAndNotPlayed) {
  EnvironmentScope driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto backend = SdlAudioBackend::Open(error);
  ASSERT_NE(backend, nullptr) << error;
  // Built directly with plausible details, which bypasses the checks made on loading, so the bad
  // bytes are first noticed when playing.
  auto fake = std::make_shared<AudioClip>("not audio at all", AudioClip::Info{1.0f, 22050, 1});
  EXPECT_TRUE(backend->Play(fake, 1.0f, false).IsNull());
  EXPECT_TRUE(Captured().Contains("cannot be decoded"));
}

TEST_F(SdlAudioBackendTest, WithoutADeviceTheModuleFallsBackToTheNullBackend) {
  EnvironmentScope driver("SDL_AUDIODRIVER", "kivo-no-such-driver");
  StartApplication();
  AudioModule module;
  // The null backend serves from the start, and it stays after the attempt to open the device has
  // failed.
  EXPECT_EQ(module.GetBackend().GetName(), "null");
  module.WaitForDevice();
  EXPECT_EQ(module.GetBackend().GetName(), "null");
  EXPECT_TRUE(Captured().Contains("Audio: no audio device ("));
}

}  // namespace
}  // namespace Engine::Testing
