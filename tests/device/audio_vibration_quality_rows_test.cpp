/*
 * Boots a project from a scene file and checks that the audio, quality and vibration flags in
 * KivoSettings.json bring up their services, then compares the shipped settings assets with the
 * defaults in code. The boot test writes both JSON files first, starts the application, and loads
 * a scene whose single component derives from the bootstrap base. Registration is read back from
 * the captured log, readiness from the static SingleService instances.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "composition/bootstrap/project_behaviour_base.h"
#include "device/audio/audio_settings.h"
#include "device/audio/i_audio_service.h"
#include "device/quality/i_quality_service.h"
#include "device/quality/quality_settings.h"
#include "device/vibration/i_vibration_service.h"
#include "device/vibration/vibration_settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/single_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::JsonExtensions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Adds nothing to the base, so whatever gets registered comes from the base class and the flags.
class FeedbackProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void PostAwake() override {}
};
// The scene JSON refers to the component by this name in its "$type", so renaming the class means
// changing that text too.
ENGINE_COMPONENT(FeedbackProjectBehaviour)

class AudioVibrationQualityRowsTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    CopyProjectResources("Kivo");
    CopyProjectResources("Audio");
  }

  // Settings are compared as JSON text, which covers each field the serializer writes without an
  // equality operator per type.
  template <class TSettings>
  static std::string Json(const TSettings& settings) {
    return JsonExtensions::ToJson(settings);
  }
};

// The flags stand in the JSON as Vibration, Quality, Audio, yet the services register as Audio,
// Preferences, Quality, Vibration, so the order in the file has no influence. Preferences appears
// without being named, since a flag left out keeps its default. That is also why Logger,
// CoroutineRunner, EventBus and Factory are switched off explicitly.
TEST_F(AudioVibrationQualityRowsTest, EachFlagRegistersItsServiceInTheTablesOrder) {
  WriteResource("KivoSettings.json", R"({"Debug": true, "Logger": false, "CoroutineRunner": false,
    "EventBus": false, "Factory": false, "Vibration": true, "Quality": true, "Audio": true})");
  WriteResource("Scenes/Boot.json", R"({"$type": "Scene", "objects": [{"name": "ProjectContext",
    "components": [{"$type": "FeedbackProjectBehaviour"}]}]})");
  StartApplication();
  Engine::SceneManager::LoadScene("Boot");

  std::vector<std::string> registered;
  for (const auto& line : Captured().Lines()) {
    // The log holds other lines as well, so only those reporting a registration are kept, in the
    // order they were written.
    if (line.find("registered. Count services") != std::string::npos) registered.push_back(line);
  }
  EXPECT_THAT(registered, ElementsAre(HasSubstr("'AudioService'"), HasSubstr("'PreferencesService'"),
                                      HasSubstr("'QualityService'"), HasSubstr("'VibrationService'")));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
  EXPECT_TRUE(Services::SingleService<Services::Audio::IAudioService>::Instance->IsReady());
  EXPECT_TRUE(Services::SingleService<Services::Quality::IQualityService>::Instance->IsReady());
  EXPECT_TRUE(Services::SingleService<Services::Vibration::IVibrationService>::Instance->IsReady());
}

// Changing a default in code without changing the asset, or the reverse, fails here. The mixer is
// filled in by hand because a default-constructed AudioSettings does not name the one the asset
// refers to.
TEST_F(AudioVibrationQualityRowsTest, TheShippedAssetsHoldTheDefaultsAndTheMainMixer) {
  StartApplication();
  Services::Audio::AudioSettings audio;
  audio.Mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/MainMixer");
  ASSERT_NE(audio.Mixer, nullptr);
  EXPECT_EQ(Json(*Engine::Resources::Load<Services::Audio::AudioSettings>("Kivo/AudioSettings")), Json(audio));
  EXPECT_EQ(Json(*Engine::Resources::Load<Services::Vibration::VibrationSettings>("Kivo/VibrationSettings")),
            Json(Services::Vibration::VibrationSettings{}));
  EXPECT_EQ(Json(*Engine::Resources::Load<Services::Quality::QualitySettings>("Kivo/QualitySettings")),
            Json(Services::Quality::QualitySettings{}));
  // Reading the shipped assets must log nothing at all, on whatever channel, so a field reported
  // as unreadable would show up here.
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
