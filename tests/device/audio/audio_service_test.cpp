/*
 * Runs the audio service on copies of the project's resource files and checks what a volume change
 * leaves behind: decibels on the main mixer and decibels in PlayerPrefs. Callers hand in a level
 * from 0 to 1, while mixer and preferences hold the converted volume. A test that needs other
 * settings overwrites Kivo/AudioSettings.json before calling Start, because the settings take
 * effect as the services start. Stored volumes outlive Restart, which is how the tests imitate a
 * second launch.
 */
#include "device/audio/audio_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::Audio::AudioMixerType;
using Services::Audio::AudioService;
using Services::Audio::IAudioService;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AudioServiceTest : public ProjectScopeFixture {
 protected:
  // Only copies files and leaves the application unstarted, so that a test can still replace the
  // settings asset before Start.
  void SetUp() override {
    CopyProjectResources("Kivo");
    CopyProjectResources("Audio");
  }

  // Preferences are registered ahead of audio, and SetUpProject runs once both are in place. When
  // it returns, the starting volumes are already on the mixer and in PlayerPrefs, so tests can
  // check them at once.
  std::shared_ptr<AudioService> Start() {
    StartApplication();
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
    auto audio = Register<IAudioService>(std::make_shared<AudioService>());
    SetUpProject();
    return audio;
  }

  // The volume the main mixer holds now, as the settings' Mixer names it.
  static float MixerVolume(std::string_view parameter) {
    // NAN equals nothing and is near nothing, so a parameter the mixer lacks also fails the
    // caller's comparison instead of passing as 0 dB.
    float decibels = NAN;
    // Reads the mixer through its resource path, not through the service. This relies on Load
    // handing back the same mixer that the service changes.
    EXPECT_TRUE(Engine::Resources::Load<Engine::AudioMixer>("Audio/MainMixer")->GetFloat(parameter, decibels))
        << parameter;
    return decibels;
  }
};

TEST_F(AudioServiceTest, AFreshInstallationAppliesTheDefaultVolumesAndStoresThem) {
  Start();
  EXPECT_EQ(MixerVolume("Master"), 0.0f);
  EXPECT_EQ(MixerVolume("Music"), -10.0f);
  EXPECT_EQ(MixerVolume("SoundFx"), -5.0f);
  EXPECT_EQ(MixerVolume("UI"), -5.0f);
  // The fallback 1.0 lies above the 0 dB top of the range, so a key that was never stored cannot
  // pass for a volume. The other tests use the same fallback.
  EXPECT_EQ(PlayerPrefs::GetFloat("AudioSettingsMusic", 1.0f), -10.0f);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

// Any level but zero is clamped to 0..1 and spread linearly over -60 to 0 dB: 0.01 gives -60 +
// 0.01 * 60 = -59.4. Exactly zero jumps to the mute volume of -80 instead. So -1 clamps to -60 and
// is not muted, 7.5 clamps to 0 dB, NAN lands on -60, and -0.0 is muted because it compares equal
// to zero.
TEST_F(AudioServiceTest, ALevelMapsOntoTheVolumeRangeWithExactlyZeroMuted) {
  struct Case {
    AudioMixerType Type;
    float Level;
    float Decibels;
  };
  const Case cases[] = {
      {AudioMixerType::Music, 0.0f, -80.0f},    {AudioMixerType::Music, 0.01f, -59.4f},
      {AudioMixerType::SoundFx, -1.0f, -60.0f}, {AudioMixerType::UI, 0.5f, -30.0f},
      {AudioMixerType::Master, 1.0f, 0.0f},     {AudioMixerType::Master, 7.5f, 0.0f},
      {AudioMixerType::Music, NAN, -60.0f},     {AudioMixerType::SoundFx, -0.0f, -80.0f},
  };
  auto audio = Start();
  for (const auto& [type, level, decibels] : cases) {
    const std::string name = Engine::ToString(type);
    audio->ChangeAudio(type, level);
    // The tolerance is for results such as -59.4, which a float cannot hold exactly.
    EXPECT_NEAR(MixerVolume(name), decibels, 1e-4f) << name << " at " << level;
    EXPECT_NEAR(PlayerPrefs::GetFloat("AudioSettings" + name, 1.0f), decibels, 1e-4f) << name << " at " << level;
  }
}

// GetAudio turns the stored decibels back into a level: -45 dB gives (-45 + 60) / 60 = 0.25, and
// the mute volume comes back as 0. Master was never changed and returns from its default of 0 dB
// as level 1.
TEST_F(AudioServiceTest, ChangedVolumesAreAppliedAgainAtTheNextStart) {
  auto audio = Start();
  audio->ChangeAudio(AudioMixerType::UI, 1.0f);
  audio->ChangeAudio(AudioMixerType::Music, 0.0f);
  audio->ChangeAudio(AudioMixerType::SoundFx, 0.25f);

  Restart();
  audio = Start();
  EXPECT_EQ(MixerVolume("UI"), 0.0f);
  EXPECT_EQ(MixerVolume("Music"), -80.0f);
  EXPECT_EQ(MixerVolume("SoundFx"), -45.0f);
  EXPECT_EQ(MixerVolume("Master"), 0.0f);
  EXPECT_EQ(audio->GetAudio(AudioMixerType::UI), 1.0f);
  EXPECT_EQ(audio->GetAudio(AudioMixerType::Music), 0.0f);
  EXPECT_EQ(audio->GetAudio(AudioMixerType::SoundFx), 0.25f);
  EXPECT_NEAR(audio->GetAudio(AudioMixerType::Master), 1.0f, 1e-6f);
}

TEST_F(AudioServiceTest, AChannelWithoutAnEntryChangesTheMasterChannel) {
  WriteResource("Kivo/AudioSettings.json", R"({"Mixer": "Audio/MainMixer", "MixerData": [{"Type": "Music"}]})");
  auto audio = Start();
  audio->ChangeAudio(AudioMixerType::SoundFx, 0.5f);
  audio->ChangeAudio(static_cast<AudioMixerType>(9), 0.75f);
  EXPECT_EQ(MixerVolume("SoundFx"), 0.0f);
  EXPECT_EQ(MixerVolume("Master"), -15.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("AudioSettingsSoundFx"));
  EXPECT_EQ(PlayerPrefs::GetFloat("AudioSettingsMaster", 1.0f), -15.0f);
}

TEST_F(AudioServiceTest, EveryChangeIsADebugLineWithTheLevelAsGiven) {
  WriteResource("Kivo/AudioSettings.json", R"({"Debug": true, "PrefsKey": "Sound", "Mixer": "Audio/MainMixer"})");
  auto audio = Start();
  // Drops what the start logged, so that the list below holds the two changes alone.
  Captured().Clear();
  audio->ChangeAudio(AudioMixerType::Music, 0.5f);
  audio->ChangeAudio(AudioMixerType::UI, -1.0f);
  // The line shows the caller's level before clamping, hence '-1' although the volume applied is
  // that of level 0.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Change audio 'Music', value '0.5'", "Change audio 'UI', value '-1'"));
  EXPECT_EQ(PlayerPrefs::GetFloat("SoundMusic", 1.0f), -30.0f);
}

// MinValue moves the lower end of the range, so level 0.5 is stored as -40 + 0.5 * 40 = -20 dB.
// The mixer asset itself stays at 0 dB, as the settings name no mixer for the service to change.
TEST_F(AudioServiceTest, WithoutAMixerTheVolumesAreStillStored) {
  WriteResource("Kivo/AudioSettings.json", R"({"MinValue": -40})");
  auto audio = Start();
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("'Mixer' of 'Kivo/AudioSettings' names no audio mixer")));
  audio->ChangeAudio(AudioMixerType::Music, 0.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("AudioSettingsMusic", 1.0f), -20.0f);
  EXPECT_EQ(MixerVolume("Music"), 0.0f);
}

// Each damaged field must be named in the first error, while PrefsKey still yields the "Sound"
// prefix. Level 0 is stored as -80 each time, even where Mute itself is unreadable, so that field
// falls back to its default.
TEST_F(AudioServiceTest, ADamagedFieldIsNamedAndTheRestOfTheAssetServes) {
  struct Case {
    const char* Damage;
    const char* Field;
  };
  const Case cases[] = {
      {R"("MixerData": [{"Type": "Voice", "Default": -3}, {"Type": "Music"}])", "field 'MixerData[0].Type'"},
      {R"("Mute": "quiet")", "field 'Mute'"},
      {R"("Mixer": "Audio/NoSuchMixer")", "field 'Mixer'"},
  };
  for (const auto& [damage, field] : cases) {
    WriteResource("Kivo/AudioSettings.json", std::string(R"({"PrefsKey": "Sound", )") + damage + "}");
    Captured().Clear();
    auto audio = Start();
    const auto errors = Captured().Lines(Engine::LogChannel::Error);
    ASSERT_FALSE(errors.empty()) << damage;
    EXPECT_THAT(errors.front(), HasSubstr("Kivo/AudioSettings")) << damage;
    EXPECT_THAT(errors.front(), HasSubstr(field)) << damage;
    audio->ChangeAudio(AudioMixerType::Music, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundMusic", 1.0f), -80.0f) << damage;
    // Ends this run of the application, so that the next pass starts its services afresh with the
    // newly written asset.
    Restart();
  }
}

}  // namespace
}  // namespace Kivo::Testing
