/*
 * Checks the conversion between decibels and linear gain, then the project's own mixer, and last a
 * set of broken mixer files that must be refused. Volumes go in as decibels through named
 * parameters and come out as a linear gain per group, multiplied along the group's parents. The
 * mixer tests get their mixer from LoadMainMixer, which borrows the shared resource root for one
 * load.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

TEST(AudioMixerGainTest, DecibelsMapToLinearGainWithMinusEightyAsSilence) {
  struct Case {
    float Decibels;
    float Gain;
  };
  // Gain is 10^(dB / 20), so -40 dB gives 10^-2 = 0.01. The range ends at +20 dB, which is why 40
  // dB gives the same 10 as 20 dB.
  const Case cases[] = {{-100.0f, 0.0f}, {-80.0f, 0.0f},  {-40.0f, 0.01f}, {-20.0f, 0.1f}, {-6.0206f, 0.5f},
                        {0.0f, 1.0f},    {6.0206f, 2.0f}, {20.0f, 10.0f},  {40.0f, 10.0f}};
  for (const auto& [decibels, gain] : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(decibels), gain, 1e-4f) << decibels << " dB";
  }
  // The exact value for -6 dB is about 0.5012, hence the wider tolerance.
  EXPECT_NEAR(AudioMixer::DecibelsToGain(-6.0f), 0.5f, 0.002f);
  // NaN fails every ordered comparison, so it slips through a plain range check, yet it has to
  // come out as exact silence.
  EXPECT_EQ(AudioMixer::DecibelsToGain(NAN), 0.0f);
}

TEST(AudioMixerGainTest, GainMapsBackToDecibelsWithinTheRange) {
  struct Case {
    float Gain;
    float Decibels;
  };
  // This is 20 * log10(gain) held to -80..20. A gain of 1e-6 would be -120 dB and 100 would be +40
  // dB, while zero and negative gains have no finite logarithm and take the floor.
  const Case cases[] = {{0.0f, -80.0f},   {-1.0f, -80.0f}, {1e-6f, -80.0f}, {0.01f, -40.0f},
                        {0.5f, -6.0206f}, {1.0f, 0.0f},    {100.0f, 20.0f}};
  for (const auto& [gain, decibels] : cases) {
    EXPECT_NEAR(AudioMixer::GainToDecibels(gain), decibels, 1e-3f) << "gain " << gain;
  }
  // These values lie strictly inside the range, because anything beyond its ends is clamped and
  // cannot come back.
  for (float decibels : {-79.0f, -33.3f, -1.0f, 12.5f}) {
    EXPECT_NEAR(AudioMixer::GainToDecibels(AudioMixer::DecibelsToGain(decibels)), decibels, 1e-3f);
  }
}

class AudioMixerTest : public EngineFixture {
 protected:
  // The root is static state, so it is put back to the fixture's folder before returning;
  // otherwise later loads would look in the source tree. The result may be null and callers assert
  // on it first.
  std::shared_ptr<AudioMixer> LoadMainMixer() {
    Resources::SetRoot(std::filesystem::path(KIVO_SOURCE_DIR) / "resources");
    auto mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    Resources::SetRoot(ResourcesRoot());
    return mixer;
  }
};

TEST_F(AudioMixerTest, TheMainMixerExposesAVolumePerGroup) {
  auto mixer = LoadMainMixer();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->GetExposedParameters(), (std::vector<std::string>{"Master", "Music", "SoundFx", "UI"}));
  // A gain of 1 for each group means that no volume in any chain starts away from 0 dB. An unknown
  // group would give an empty optional, which never equals 1.
  for (const char* group : {"Master", "Music", "SoundFx", "UI"}) EXPECT_EQ(mixer->GetGroupGain(group), 1.0f) << group;
}

TEST_F(AudioMixerTest, AGroupsGainIsTheProductAlongItsChain) {
  auto mixer = LoadMainMixer();
  ASSERT_NE(mixer, nullptr);
  // -6.0206 dB is a gain of 0.5. SoundFx gets 0.5 * 0.5 = 0.25, UI inherits that as a child of
  // SoundFx, and Music has only Master above it and stays at 0.5.
  EXPECT_TRUE(mixer->SetFloat("Master", -6.0206f));
  EXPECT_TRUE(mixer->SetFloat("SoundFx", -6.0206f));
  EXPECT_NEAR(*mixer->GetGroupGain("Master"), 0.5f, 1e-4f);
  EXPECT_NEAR(*mixer->GetGroupGain("SoundFx"), 0.25f, 1e-4f);
  EXPECT_NEAR(*mixer->GetGroupGain("UI"), 0.25f, 1e-4f) << "the buttons' sounds are sound effects too";
  EXPECT_NEAR(*mixer->GetGroupGain("Music"), 0.5f, 1e-4f);

  // The floor counts as a gain of exactly 0, so each product below Master is exactly 0 too.
  EXPECT_TRUE(mixer->SetFloat("Master", -80.0f));
  for (const char* group : {"Master", "Music", "SoundFx", "UI"}) EXPECT_EQ(mixer->GetGroupGain(group), 0.0f) << group;
  // An unknown group gives no value instead of 0, so callers can tell it from a silent one.
  EXPECT_EQ(mixer->GetGroupGain("Voice"), std::nullopt);
}

TEST_F(AudioMixerTest, ParametersReadBackClampedAndUnknownOnesAreRefused) {
  auto mixer = LoadMainMixer();
  ASSERT_NE(mixer, nullptr);
  // Starts away from 0 so that the first read proves that GetFloat wrote to it.
  float value = 1.0f;
  EXPECT_TRUE(mixer->GetFloat("Music", value));
  EXPECT_EQ(value, 0.0f);
  // Out-of-range values are accepted and clamped, so SetFloat still returns true. Only NaN and
  // unknown names are refused.
  EXPECT_TRUE(mixer->SetFloat("Music", -200.0f));
  EXPECT_TRUE(mixer->GetFloat("Music", value));
  EXPECT_EQ(value, -80.0f);
  EXPECT_TRUE(mixer->SetFloat("Music", 35.0f));
  EXPECT_TRUE(mixer->GetFloat("Music", value));
  EXPECT_EQ(value, 20.0f);

  EXPECT_FALSE(mixer->SetFloat("Music", NAN));
  EXPECT_FALSE(mixer->SetFloat("MusicVolume", -3.0f));
  EXPECT_FALSE(mixer->GetFloat("VoiceVolume", value));
  // The failed read left the output argument alone; 20 is from the read before it.
  EXPECT_EQ(value, 20.0f);
  EXPECT_TRUE(Captured().Contains("cannot set 'MusicVolume'"));
}

TEST_F(AudioMixerTest, MixersThatAreNotATreeAreReportedAndNotLoaded) {
  struct Case {
    const char* Json;
    const char* Error;
  };
  // A and B are each other's parent, so a walk towards the root would never end. The two "V"
  // entries are valid groups that clash only in their parameter name.
  const Case cases[] = {
      {R"({"Groups": []})", "at least one group"},
      {R"({"Groups": [{"Name": "Master"}, {"Name": "Music", "Parent": "Main"}]})", "unknown parent 'Main'"},
      {R"({"Groups": [{"Name": "A", "Parent": "B"}, {"Name": "B", "Parent": "A"}]})", "its own ancestor"},
      {R"({"Groups": [{"Name": "Master"}, {"Name": "Master"}]})", "two mixer groups are named 'Master'"},
      {R"({"Groups": [{"Name": "A", "ExposedVolume": "V"}, {"Name": "B", "Parent": "A", "ExposedVolume": "V"}]})",
       "two exposed parameters are named 'V'"},
      {R"({"Groups": [{"Name": "Master", "VolumeDb": "loud"}]})", "'VolumeDb': expected a number"},
      {R"({"Groups": [{"Parent": "Master"}]})", "has no name"},
  };
  int index = 0;
  for (const auto& [json, error] : cases) {
    // Captured lines pile up over the loop, so the expected messages differ from case to case and
    // an earlier one cannot satisfy a later check.
    const std::string path = "Audio/Broken" + std::to_string(index++);
    WriteResource(path + ".json", json);
    Resources::SetRoot(ResourcesRoot());
    EXPECT_EQ(Resources::Load<AudioMixer>(path), nullptr) << json;
    EXPECT_TRUE(Captured().Contains(error)) << error;
  }
}

}  // namespace
}  // namespace Engine::Testing
