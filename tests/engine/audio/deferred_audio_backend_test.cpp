/*
 * Checks a backend that lets sounds run silently while the real device is being opened and hands
 * over once it is there. The opener blocks on the fixture's promise, so each test decides when
 * opening ends: it must call release.set_value() before WaitForDevice, which would otherwise wait
 * without end. A RecordingAudioBackend plays the device's part and shows what reached it.
 */
#include "engine/audio/deferred_audio_backend.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/recording_audio_backend.h"
#include "tests/engine/audio/wave_bytes.h"

namespace Engine::Testing {
namespace {

using Kind = RecordingAudioBackend::Kind;

class DeferredAudioBackendTest : public EngineFixture {
 protected:
  void SetUp() override {
    WriteResource("Sounds/Half.wav", WaveBytes(11025));
    WriteResource("Sounds/Music.wav", WaveBytes(22050));
    StartApplication();
    half = Resources::Load<AudioClip>("Sounds/Half");
    music = Resources::Load<AudioClip>("Sounds/Music");
  }

  // An open that finishes when the test says, with the device or with `error`.
  DeferredAudioBackend::Opener OpenWhenReleased(std::shared_ptr<IAudioBackend> device, std::string error = {}) {
    // share() turns the future into one that can be copied, so the lambda can be copied as well.
    // get_future works only once per promise, so a test can call this helper only once.
    return [device = std::move(device), error = std::move(error), released = release.get_future().share()](
               std::string& reason) {
      released.wait();
      reason = error;
      return device;
    };
  }

  std::promise<void> release;
  std::shared_ptr<AudioClip> half;
  std::shared_ptr<AudioClip> music;
};

TEST_F(DeferredAudioBackendTest, SoundsPlayUnheardUntilTheDeviceOpensThenLoopsCarryOverToIt) {
  auto device = std::make_shared<RecordingAudioBackend>();
  DeferredAudioBackend audio(OpenWhenReleased(device));
  const AudioVoice once = audio.Play(half, 1.0f, false);
  const AudioVoice loop = audio.Play(music, 0.5f, true);
  // Changed before the device exists, so the loop has to start there at 0.25 and not at the 0.5 it
  // was played with.
  audio.SetGain(loop, 0.25f);
  App().Advance(0.1);
  audio.Update();
  EXPECT_EQ(audio.GetName(), "null");
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_TRUE(device->Calls().empty());

  release.set_value();
  audio.WaitForDevice();
  EXPECT_EQ(audio.GetName(), "recording");
  const auto plays = device->Calls(Kind::Play);
  // Only the loop is started on the device; the one-shot is not played late.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Clip, "Sounds/Music");
  EXPECT_TRUE(plays[0].Loop);
  EXPECT_EQ(plays[0].Gain, 0.25f);
  EXPECT_TRUE(audio.IsPlaying(loop));
  // The one-shot ends unheard at its own time.
  EXPECT_TRUE(audio.IsPlaying(once));
  // Together with the 0.1 s before the switch this makes 0.6 s, past the clip's 0.5 s.
  App().Advance(0.5);
  audio.Update();
  EXPECT_FALSE(audio.IsPlaying(once));

  // The voice was handed out before the switch, yet stopping it has to reach the voice that the
  // device gave the carried-over loop.
  audio.Stop(loop);
  ASSERT_EQ(device->Calls(Kind::Stop).size(), 1u);
  EXPECT_EQ(device->Calls(Kind::Stop)[0].Serial, plays[0].Serial);
  EXPECT_FALSE(audio.IsPlaying(loop));
  const AudioVoice later = audio.Play(half, 1.0f, false);
  EXPECT_EQ(device->Calls(Kind::Play).back().Serial, later.Serial);
  EXPECT_TRUE(audio.IsPlaying(later));
}

TEST_F(DeferredAudioBackendTest, NoDeviceIsOneWarningLineAndTheNullBackendPlaysOn) {
  DeferredAudioBackend audio(OpenWhenReleased(nullptr, "no sound card here"));
  release.set_value();
  audio.WaitForDevice();
  // Several updates, to show that the warning is not repeated every frame.
  for (int frame = 0; frame < 3; ++frame) audio.Update();

  EXPECT_EQ(Captured().Lines(LogChannel::Warning),
            std::vector<std::string>{"Audio: no audio device (no sound card here); sound is off"});
  EXPECT_EQ(audio.GetName(), "null");
  const AudioVoice once = audio.Play(half, 1.0f, false);
  EXPECT_TRUE(audio.IsPlaying(once));
  App().Advance(0.6);
  audio.Update();
  EXPECT_FALSE(audio.IsPlaying(once));
}

}  // namespace
}  // namespace Engine::Testing
