/*
 * Runs FpsCounter in a started engine and reads back the text it puts on the label beside it. The
 * fixture registers a localization service that knows a single key, then builds the object from a
 * JSON template. The service has to come first, since the translated caption is already on the
 * label when Counter returns. Frames are stepped by hand, which makes the shown rate exact.
 */
#include "persistence/utilities/fps_counter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "engine/ui/text.h"
#include "framework/services/service.h"
#include "framework/services/service_base.h"
#include "persistence/translations/i_localization_service.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Localization::ILocalizationService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Translates "Fps" only.
class CaptionLocalization final : public Services::ServiceBase, public ILocalizationService {
 public:
  Engine::Event<>& OnLocalizationUpdate() override { return _updated; }
  Engine::SystemLanguage GetLanguage() override { return Engine::SystemLanguage::German; }
  void SetLanguage(Engine::SystemLanguage) override {}
  std::vector<Engine::SystemLanguage> GetLanguages() override { return {Engine::SystemLanguage::German}; }
  // Other keys go through Untranslated, which the caption test sees as the key in single quotes.
  std::string GetTranslation(std::string_view key) override { return key == "Fps" ? "BpS" : Untranslated(key); }
  std::string GetTranslation(std::string_view key, std::span<const std::string>) override {
    return GetTranslation(key);
  }

 private:
  Engine::Event<> _updated;
};

class FpsCounterTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    StartApplication();
    container = std::make_shared<Services::Service>(DebugSettings(false));
    container->RegisterSingle<ILocalizationService>(std::make_shared<CaptionLocalization>(),
                                                    Services::ServiceType::Project);
  }

  // The fields are spliced unchanged into the FpsCounter entry of the template, so a non-empty
  // argument must begin with a comma.
  Engine::Text& Counter(std::string_view fields = "") {
    WriteResource("UI/Fps.json", R"({"$type": "GameObject", "name": "Fps", "transform": {"$type": "RectTransform"},
      "components": [{"$type": "Text"}, {"$type": "FpsCounter")" +
                                     std::string(fields) + "}]}");
    auto* counter = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("UI/Fps"));
    return *counter->GetComponent<Engine::Text>();
  }

  std::shared_ptr<Services::Service> container;
};

TEST_F(FpsCounterTest, ShowsZeroUntilTheFirstSecondHasPassedThenTheFramesOfTheLastSecond) {
  auto& label = Counter();
  EXPECT_EQ(label.GetText(), "BpS: 0");
  // At 60 frames a second, 59 frames are just short of a second and the label still shows its
  // starting 0; the next frame completes the second.
  App().RunFrames(59);
  EXPECT_EQ(label.GetText(), "BpS: 0");
  App().RunFrame();
  EXPECT_EQ(label.GetText(), "BpS: 60");
  App().SetTargetFrameRate(30);
  // Two seconds are long enough to hold a whole second counted at the new rate alone.
  App().Advance(2.0);
  EXPECT_EQ(label.GetText(), "BpS: 30");
}

TEST_F(FpsCounterTest, TheCaptionKeyIsSetOnTheTemplate) {
  auto& label = Counter(R"(, "_fpsKey": "Frames")");
  EXPECT_EQ(label.GetText(), "'Frames': 0");
}

TEST_F(FpsCounterTest, WithoutALabelItSaysSoAndCounts) {
  Engine::GameObject::Create("Bare")->AddComponent<Utilities::FpsCounter>();
  // 90 frames last longer than a second, so the counter gets past a refresh without its label, and
  // the error must still be logged only once.
  App().RunFrames(90);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("'FpsCounter' on 'Bare' needs a Text label")));
}

}  // namespace
}  // namespace Kivo::Testing
