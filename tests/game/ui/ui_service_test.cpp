/*
 * Checks how the UI service builds its canvas and camera and creates windows from static data
 * records, mostly through the lines it logs. StartUI has already run one scene set-up and cleared
 * the log when a test begins, so the expected lines are only those of the calls made in the test.
 * Several tests write their own settings, records or templates, and do so before the application
 * starts. The failure cases check that CreateWindow returns null with one clear error, and that
 * the service can be used again once the cause is gone.
 */
#include "game/ui/ui_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/action.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_canvas.h"
#include "game/ui/windows/window_base.h"
#include "tests/game/ui/ui_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Data::WindowId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The payload of a greeting window.
struct GreetingData {
  std::string Text;
};

// A window built from a payload, for the payload form of CreateWindow.
class GreetingWindow final : public Scripts::UI::WindowBase, public Scripts::UI::IPayloadWindow<GreetingData> {
 public:
  // Public so that the test can read what Construct received.
  std::string Greeting;
  void Construct(GreetingData payload) override { Greeting = std::move(payload.Text); }
};
// Registers the class under its name, so that the "$type" entry in the template written by the
// payload test can create it.
ENGINE_COMPONENT(GreetingWindow)

class UIServiceTest : public UIFixture {
 protected:
  // A missing label gives a marker holding the path, which makes a failed comparison explain
  // itself.
  std::string Label(std::string_view path) {
    Engine::GameObject* object = Find(path);
    auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no label at " + std::string(path) + ">";
  }
};

TEST_F(UIServiceTest, SceneSetupMakesACanvasThatTheUICameraRenders) {
  // StartUI runs the scene set-up itself, so the canvas and the camera can be looked up straight
  // away.
  StartUI(R"({"Debug": true, "UICamera": "Prefabs/UI/UICamera", "UICanvas": "Prefabs/UI/UICanvas"})");
  Engine::GameObject* canvasObject = Find("UICanvas");
  Engine::GameObject* cameraObject = Find("UICamera");
  ASSERT_NE(canvasObject, nullptr);
  ASSERT_NE(cameraObject, nullptr);
  const auto* canvas = canvasObject->GetComponent<Engine::Canvas>();
  EXPECT_EQ(canvas->GetRenderMode(), Engine::RenderMode::ScreenSpaceCamera);
  // The canvas refers to the object that carries the camera, while the UICamera component below
  // gives the camera component itself.
  EXPECT_EQ(canvas->GetWorldCamera(), cameraObject);
  EXPECT_EQ(cameraObject->GetComponent<Scripts::UI::UICamera>()->Camera(),
            cameraObject->GetComponent<Engine::Camera>());
  EXPECT_TRUE(canvas->IsRendering());
  EXPECT_EQ(Engine::Camera::GetMain()->GetName(), "Main Camera") << "the scene's own camera stays the main one";
}

TEST_F(UIServiceTest, SceneSetupWritesItsLineWithDebugOn) {
  auto ui = StartUI(R"({"Debug": true, "UICamera": "Prefabs/UI/UICamera", "UICanvas": "Prefabs/UI/UICanvas"})");
  // The line from the set-up inside StartUI has been cleared, so this second run accounts for
  // exactly one line.
  ui->UISceneSetup();
  EXPECT_THAT(Captured().Lines(), ElementsAre("UI scene setup"));
}

// For windows that are not an IWindow the warning is no failure: the window is still returned and
// sits under the canvas. Of the ids listed, only Menu gets the "Constructing" line.
TEST_F(UIServiceTest, EveryShippedWindowIsCreatedUnderTheCanvasAndOnlyIWindowsAreConstructed) {
  auto ui = StartUI(R"({"Debug": true, "UICamera": "Prefabs/UI/UICamera", "UICanvas": "Prefabs/UI/UICanvas"})");
  // The three ids of the rate-us flow share the object name "RateUsWindow", so the name alone does
  // not tell which of them was created.
  const struct {
    WindowId Id;
    const char* Object;
    std::vector<std::string> Info;
    std::vector<std::string> Warnings;
  } cases[] = {
      {WindowId::Menu, "MenuWindow", {"Created window by 'Menu'", "Constructing MenuWindow"}, {}},
      {WindowId::Confirmation,
       "ConfirmationWindow",
       {"Created window by 'Confirmation'"},
       {"Window 'Confirmation' is not of type 'IWindow'"}},
      {WindowId::Info, "InfoWindow", {"Created window by 'Info'"}, {"Window 'Info' is not of type 'IWindow'"}},
      {WindowId::Error, "ErrorWindow", {"Created window by 'Error'"}, {"Window 'Error' is not of type 'IWindow'"}},
      {WindowId::RateUs, "RateUsWindow", {"Created window by 'RateUs'"}, {"Window 'RateUs' is not of type 'IWindow'"}},
      {WindowId::RateUsStars,
       "RateUsWindow",
       {"Created window by 'RateUsStars'"},
       {"Window 'RateUsStars' is not of type 'IWindow'"}},
      {WindowId::RateUsFeedback,
       "RateUsWindow",
       {"Created window by 'RateUsFeedback'"},
       {"Window 'RateUsFeedback' is not of type 'IWindow'"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Engine::ToString(test.Id));
    // Each row lists the complete output of one creation, so lines left from the row before must
    // go first.
    Captured().Clear();
    Scripts::UI::IWindowBuilder* window = ui->CreateWindow(test.Id);
    ASSERT_NE(window, nullptr);
    // CreateWindow returns the builder interface; the cast crosses over to the component side,
    // which has the name, the parent and Close.
    auto* component = dynamic_cast<Scripts::UI::WindowBase*>(window);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetName(), test.Object);
    EXPECT_EQ(component->GetGameObject().ParentObject(), Find("UICanvas"));
    EXPECT_EQ(Captured().Lines(Engine::LogChannel::Info), test.Info);
    EXPECT_EQ(Captured().Lines(Engine::LogChannel::Warning), test.Warnings);
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
    // Closed and given a frame, so that the next row starts without this window.
    component->Close();
    App().RunFrame();
  }
}

TEST_F(UIServiceTest, AnUnsupportedSettingIsAnErrorAndTheChainGoesOnWithTheSameWindow) {
  auto ui = StartUI();
  Scripts::UI::IWindowBuilder* window = ui->CreateWindow(WindowId::Confirmation);
  ASSERT_NE(window, nullptr);
  Scripts::UI::IWindowBuilder& chained = window->SetTitle("Reset").SetDescription("Start over?");
  EXPECT_EQ(&chained, window);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("'SetTitle' implementation is missing in the 'ConfirmationWindow'"));
  EXPECT_EQ(Label("UICanvas/ConfirmationWindow/Panel/Description"), "Start over?");

  Captured().Clear();
  // Two refused setters in a row give two errors in the order of the calls, and the description at
  // the end of the chain still arrives.
  ui->CreateWindow(WindowId::Info)->SetCallbackConfirm({}).SetButtonNameCancel("No").SetDescription("Saved");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("'SetCallbackConfirm' implementation is missing in the 'InfoWindow'",
                          "'SetButtonNameCancel' implementation is missing in the 'InfoWindow'"));
  EXPECT_EQ(Label("UICanvas/InfoWindow/Panel/Description"), "Saved");
}

TEST_F(UIServiceTest, AnIdWithoutARecordGivesNothingAndTheNotFoundLine) {
  auto ui = StartUI();
  EXPECT_EQ(ui->CreateWindow(WindowId::InDeveloping), nullptr);
  // The number 42 has no name among the ids, so the error prints the number. The payload 7 sends
  // this call through the payload form, which reports a missing record in the same words.
  EXPECT_EQ(ui->CreateWindow(static_cast<WindowId>(42), 7), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Not found static data by 'InDeveloping'", "Not found static data by '42'"));
}

TEST_F(UIServiceTest, WindowsNeedTheSceneSetUpFirst) {
  auto ui = StartUI();
  // Loading the scene again takes the old canvas away, and the service does not build a new one by
  // itself.
  Engine::SceneManager::LoadScene("Level");
  App().RunFrame();
  EXPECT_EQ(ui->CreateWindow(WindowId::Info), nullptr) << "the canvas went with the previous scene";
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("No UI canvas in this scene for the window 'Info': run 'UISceneSetup' first"));
  // Running the set-up in the new scene is enough to recover; the service does not have to be
  // registered again.
  ui->UISceneSetup();
  EXPECT_NE(ui->CreateWindow(WindowId::Info), nullptr);
}

TEST_F(UIServiceTest, AWindowTemplateWithoutAWindowIsAnErrorAndLeavesNothingBehind) {
  // This id has no shipped record, as the test for missing records shows, so a record can be added
  // for it without replacing a real window. Both files are written before StartUI so that they are
  // there when the static data is set up.
  WriteResource("Prefabs/UI/Windows/Plain.json", R"({"$type": "GameObject", "name": "Plain",
    "transform": {"$type": "RectTransform"}})");
  WriteResource("Services/WindowStaticData/InDeveloping.json",
                R"({"WindowId": "InDeveloping", "Template": "Prefabs/UI/Windows/Plain"})");
  auto ui = StartUI();
  EXPECT_EQ(ui->CreateWindow(WindowId::InDeveloping), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("The template of the window 'InDeveloping' carries no 'WindowBase'"));
  // The rejected object gets a frame to disappear before the test looks for it.
  App().RunFrame();
  EXPECT_EQ(Find("UICanvas/Plain"), nullptr);
}

TEST_F(UIServiceTest, ThePayloadFormConstructsPayloadWindowsAndWarnsForOthers) {
  WriteResource("Prefabs/UI/Windows/Greeting.json", R"({"$type": "GameObject", "name": "Greeting",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "GreetingWindow"}]})");
  WriteResource("Services/WindowStaticData/InDeveloping.json",
                R"({"WindowId": "InDeveloping", "Template": "Prefabs/UI/Windows/Greeting"})");
  auto ui = StartUI(R"({"Debug": true, "UICamera": "Prefabs/UI/UICamera", "UICanvas": "Prefabs/UI/UICanvas"})");

  // The payload's type has to match the window's IPayloadWindow argument; here both are
  // GreetingData, so Construct runs before the window is returned.
  auto* greeting = dynamic_cast<GreetingWindow*>(ui->CreateWindow(WindowId::InDeveloping, GreetingData{"Hello"}));
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->Greeting, "Hello");
  // The lines name the payload's type, not its value.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info),
              ElementsAre("Created window by 'InDeveloping' with payload 'GreetingData'"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning), IsEmpty());

  Captured().Clear();
  // Menu takes no int payload, so it is created but not constructed: the "Constructing MenuWindow"
  // line of the plain form is absent below.
  EXPECT_NE(ui->CreateWindow(WindowId::Menu, 3), nullptr) << "still returned and usable";
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info), ElementsAre("Created window by 'Menu' with payload 'int'"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning),
              ElementsAre("Window 'Menu' is not of type 'IWindow<int>'"));
}

TEST_F(UIServiceTest, WithoutTheUITemplatesSceneSetupReportsAndWindowsAreRefused) {
  // Neither template path is given, so one set-up gives the empty-template error twice, once for
  // the camera and once for the canvas. The errors from the set-up inside StartUI are already
  // cleared.
  auto ui = StartUI(R"({"Debug": true})");
  ui->UISceneSetup();
  EXPECT_EQ(Find("UICanvas"), nullptr);
  // With no canvas the window is refused with the same line as in a scene that was never set up.
  EXPECT_EQ(ui->CreateWindow(WindowId::Info), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Cannot instantiate 'GameObject': its template is empty",
                          "Cannot instantiate 'GameObject': its template is empty",
                          "No UI canvas in this scene for the window 'Info': run 'UISceneSetup' first"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info), IsEmpty()) << "no setup line for a setup that failed";
}

}  // namespace
}  // namespace App::Testing
