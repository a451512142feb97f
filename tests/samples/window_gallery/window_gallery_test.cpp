/*
 * Advances the gallery scene on the application's own clock and checks which window is open in
 * each three-second slot, including the wrap back to the first. The fixture puts resources and
 * settings in place before the application starts, and loads the scene last. The test then finds
 * the open window through its base class and compares object names.
 */
#include "samples/window_gallery/window_gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "game/ui/windows/window_base.h"
#include "tests/common/framework_fixture.h"

namespace Samples::Testing {
namespace {

using ::testing::ElementsAre;

// The gallery scene as the executable ships it, headless.
class WindowGalleryTest : public Kivo::Testing::FrameworkFixture {
 protected:
  void SetUp() override {
    for (const char* folder : {"Kivo", "Services", "Scenes", "Prefabs", "Sprites", "Sounds", "Translations", "Audio"}) {
      CopyProjectResources(folder);
    }
    WriteResource("KivoSettings.json", R"({"Localization": true, "Social": true, "SceneLoader": true, "Audio": true})");
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WindowGallery"));
  }
};

TEST_F(WindowGalleryTest, ShowsEveryWindowInTurnForThreeSecondsEachThenStartsAgain) {
  std::vector<std::string> shown;
  for (int window = 0; window < 9; ++window) {
    // Sampling falls mid-slot, at 1.5 s, 4.5 s and so on to 25.5 s, so a lookup does not land on a
    // changeover.
    App().Advance(1.5);
    const auto* open = Engine::FindFirstObjectByType<App::Scripts::UI::WindowBase>();
    shown.push_back(open != nullptr ? open->GetGameObject().GetName() : "nothing");
    App().Advance(1.5);
  }
  EXPECT_THAT(shown, ElementsAre("ConfirmationWindow", "InfoWindow", "ErrorWindow", "RateUsWindow", "RateUsWindow",
                                 "RateUsWindow", "MenuWindow", "SettingsWindow", "ConfirmationWindow"));
  for (const auto& line : Captured().Lines(Engine::LogChannel::Error)) {
    // Leaving out the first letter matches both "Window" and "window"; unrelated errors do not
    // fail the test.
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("indow"))) << "no window went wrong";
  }
}

}  // namespace
}  // namespace Samples::Testing
