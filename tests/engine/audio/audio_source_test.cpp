/*
 * Drives AudioSource components inside a started application and reads back what they asked of the
 * audio backend. Most tests use a RecordingAudioBackend, which lists the Play, Stop and SetGain
 * calls with the voice's serial, so a stop can be matched to its play. Gain changes are looked for
 * after a frame has run, while Play and Stop show at once. The tests at the end use the
 * NullAudioBackend, where sounds last as long as application time says.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/recording_audio_backend.h"
#include "tests/engine/audio/wave_bytes.h"

namespace Engine::Testing {
namespace {

using Kind = RecordingAudioBackend::Kind;

class AudioSourceTest : public EngineFixture {
 protected:
  // The files are written before the module is added, because the module looks for
  // 'Audio/MainMixer' when it is set up and GetCurrent depends on what it found.
  void SetUp() override {
    WriteResource("Sounds/Boom.wav", WaveBytes(22050));
    WriteResource("Audio/MainMixer.json", R"({"Groups": [
      {"Name": "Master", "ExposedVolume": "MasterVolume"},
      {"Name": "SoundFx", "Parent": "Master", "ExposedVolume": "SoundFxVolume"}]})");
    // The prefab does not mention PlayOnAwake, so the test that instantiates it relies on that
    // being on by default.
    WriteResource("Prefabs/Bomb.json", R"({"$type": "GameObject", "name": "Bomb", "components": [
      {"$type": "AudioSource", "Clip": "Sounds/Boom", "OutputGroup": "SoundFx", "Volume": 0.5, "Loop": true}]})");
    StartApplication();
    App().AddModule(std::make_shared<AudioModule>(_audio));
  }

  // AddComponent wakes the source before any field is set here, so passing true plays nothing yet
  // and counts from the next enabling on. The returned pointer belongs to the game object and must
  // not be used after that is destroyed.
  AudioSource* NewSource(bool playOnAwake = false) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOnAwake = playOnAwake;
    source->Clip = Resources::Load<AudioClip>("Sounds/Boom");
    source->OutputGroup = "SoundFx";
    return source;
  }

  // Valid only once the module has been added, since without a mixer GetCurrent returns null.
  AudioMixer& Mixer() { return *AudioMixer::GetCurrent(); }

  // Shared with the module, so the test can still read the calls while the module plays through
  // it.
  std::shared_ptr<RecordingAudioBackend> _audio = std::make_shared<RecordingAudioBackend>();
};

TEST_F(AudioSourceTest, AnInstantiatedSourcePlaysOnAwakeAtItsVolumeTimesItsGroupsGain) {
  // Set before the object exists, so the first Play must already carry it: volume 0.5 * Master 0.5
  // * SoundFx 1 = 0.25.
  Mixer().SetFloat("MasterVolume", -6.0206f);
  Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Bomb"));
  const auto plays = _audio->Calls(Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Clip, "Sounds/Boom");
  EXPECT_NEAR(plays[0].Gain, 0.25f, 1e-4f);
  EXPECT_TRUE(plays[0].Loop);
}

TEST_F(AudioSourceTest, PlayAndStopGoThroughTheBackend) {
  AudioSource* source = NewSource();
  EXPECT_TRUE(_audio->Calls().empty());
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Keeps the serial of the started voice, to show that Stop ends that voice and not just some
  // voice.
  const auto serial = _audio->Calls(Kind::Play).at(0).Serial;
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  ASSERT_EQ(_audio->Calls(Kind::Stop).size(), 1u);
  EXPECT_EQ(_audio->Calls(Kind::Stop)[0].Serial, serial);
  EXPECT_EQ(_audio->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsOnAFreshVoice) {
  AudioSource* source = NewSource();
  source->Play();
  // The second Play stops the first voice before it is forgotten, so two plays and one stop leave
  // a single voice sounding.
  source->Play();
  const auto plays = _audio->Calls(Kind::Play);
  ASSERT_EQ(plays.size(), 2u);
  ASSERT_EQ(_audio->Calls(Kind::Stop).size(), 1u);
  EXPECT_EQ(_audio->Calls(Kind::Stop)[0].Serial, plays[0].Serial);
  EXPECT_NE(plays[0].Serial, plays[1].Serial);
  EXPECT_EQ(_audio->PlayingCount(), 1u);
}

TEST_F(AudioSourceTest, MixerAndVolumeChangesReachThePlayingSoundThatFrame) {
  AudioSource* source = NewSource();
  source->Play();
  App().RunFrame();
  // A frame in which the gain did not change sends nothing to the backend.
  EXPECT_TRUE(_audio->Calls(Kind::SetGain).empty());

  // The gain goes from 1 to 0.5 here, and the halved volume below brings it to 0.5 * 0.5 = 0.25.
  Mixer().SetFloat("SoundFxVolume", -6.0206f);
  App().RunFrame();
  ASSERT_EQ(_audio->Calls(Kind::SetGain).size(), 1u);
  EXPECT_NEAR(_audio->Calls(Kind::SetGain)[0].Gain, 0.5f, 1e-4f);

  source->Volume = 0.5f;
  App().RunFrame();
  ASSERT_EQ(_audio->Calls(Kind::SetGain).size(), 2u);
  EXPECT_NEAR(_audio->Calls(Kind::SetGain)[1].Gain, 0.25f, 1e-4f);

  Mixer().SetFloat("MasterVolume", -80.0f);
  App().RunFrame();
  // Silence arrives as a gain of exactly 0.
  EXPECT_EQ(_audio->Calls(Kind::SetGain).back().Gain, 0.0f);
}

TEST_F(AudioSourceTest, AFinishedSoundIsNoLongerPlayingOrAdjusted) {
  AudioSource* source = NewSource();
  source->Play();
  // Ends the voices from the backend's side, as when a sound runs out, without any call on the
  // source.
  _audio->FinishAll();
  EXPECT_FALSE(source->IsPlaying());
  Mixer().SetFloat("SoundFxVolume", -20.0f);
  App().RunFrame();
  EXPECT_TRUE(_audio->Calls(Kind::SetGain).empty());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainOnlyWithPlayOnAwake) {
  AudioSource* source = NewSource(true);
  // Nothing plays yet, so this stops nothing, and the one Play counted below comes from enabling
  // the source again.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_EQ(_audio->Calls(Kind::Play).size(), 1u);  // AddComponent woke it without a clip
  EXPECT_TRUE(source->IsPlaying());
  // Deactivating the whole object has to act on the source just as disabling the component does.
  source->GetGameObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOnAwake = false;
  source->GetGameObject().SetActive(true);
  EXPECT_EQ(_audio->Calls(Kind::Play).size(), 1u);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSound) {
  AudioSource* source = NewSource();
  source->Play();
  Destroy(source->GetGameObject());
  // The stop is looked for after a full frame, and from here on the source pointer may dangle.
  App().RunFrame();
  EXPECT_EQ(_audio->Calls(Kind::Stop).size(), 1u);
  EXPECT_EQ(_audio->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, MissingClipsAndUnknownGroupsAreReported) {
  AudioSource* source = NewSource();
  source->Clip = nullptr;
  source->Play();
  EXPECT_TRUE(_audio->Calls().empty());
  EXPECT_TRUE(Captured().Contains("AudioSource on 'Speaker' has no clip to play"));

  source->Clip = Resources::Load<AudioClip>("Sounds/Boom");
  source->OutputGroup = "Voices";
  source->Volume = 0.8f;
  // With Master silent, a sound sent through the mixer would get a gain of 0. Getting the bare
  // volume of 0.8 proves that an unknown group skips the mixer altogether.
  Mixer().SetFloat("MasterVolume", -80.0f);
  source->Play();
  EXPECT_TRUE(Captured().Contains("no mixer group 'Voices'; playing unmixed"));
  EXPECT_FLOAT_EQ(_audio->Calls(Kind::Play).at(0).Gain, 0.8f);
}

class NullAudioTest : public EngineFixture {
 protected:
  // No mixer file is written here, so the module has to report that and carry on without one.
  void SetUp() override {
    WriteResource("Sounds/Half.wav", WaveBytes(11025));
    StartApplication();
    App().AddModule(std::make_shared<AudioModule>(std::make_shared<NullAudioBackend>()));
  }
};

TEST_F(NullAudioTest, ASoundPlaysForItsLengthOfApplicationTimeAndALoopForever) {
  EXPECT_TRUE(Captured().Contains("no mixer at 'Audio/MainMixer'"));
  auto* once = GameObject::Create("Once")->AddComponent<AudioSource>();
  auto* loop = GameObject::Create("Loop")->AddComponent<AudioSource>();
  for (auto* source : {once, loop}) source->Clip = Resources::Load<AudioClip>("Sounds/Half");
  loop->Loop = true;
  once->Play();
  loop->Play();
  // The clip lasts 11025 / 22050 = 0.5 s. It still plays at 0.4 s and has ended at 0.6 s, while
  // the loop is still going at 5.6 s.
  App().Advance(0.4);
  EXPECT_TRUE(once->IsPlaying());
  App().Advance(0.2);
  EXPECT_FALSE(once->IsPlaying());
  App().Advance(5.0);
  EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(NullAudioTest, TheModuleGivesBackTheNullBackendWhenItGoes) {
  auto recording = std::make_shared<RecordingAudioBackend>();
  {
    // The module is not added to the application: its constructor puts the backend in place and
    // its destructor takes it away, so the braces decide how long the recording backend is
    // current.
    AudioModule module(recording);
    EXPECT_EQ(&IAudioBackend::Current(), recording.get());
  }
  EXPECT_EQ(IAudioBackend::Current().GetName(), "null");
  EXPECT_EQ(AudioMixer::GetCurrent(), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
