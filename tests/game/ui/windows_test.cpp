/*
 * Taps through the confirmation, info, error and rate-us windows and checks their texts,
 * callbacks, closing and opening animation. The base fixture starts the UI before each test, and
 * the flow fixture adds a recording social service on top. Callbacks are counters, so a test can
 * tell one call from none or from two. The rate-us tests follow a callback given to the first
 * window until the flow ends, including the case where the next window cannot be created.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/action.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/windows/confirmation_window.h"
#include "game/ui/windows/rate_us_window.h"
#include "tests/game/support/recording_social_service.h"
#include "tests/game/ui/ui_fixture.h"

namespace App::Testing {
namespace {

using Scripts::Data::WindowId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A callback that counts its calls.
Engine::Action<> Counting(int& calls) {
  // The action refers to the caller's counter, so the counter must live for as long as a window
  // may still run the action.
  return Engine::Action<>([&calls] { ++calls; });
}

class WindowsTest : public UIFixture {
 protected:
  void SetUp() override { ui = StartUI(); }

  // Gives a marker with the path when there is no such label, so a test fails on the comparison
  // instead of crashing.
  std::string Label(std::string_view path) {
    Engine::GameObject* object = Find(path);
    auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no label at " + std::string(path) + ">";
  }
  std::shared_ptr<IUIService> ui;
};

TEST_F(WindowsTest, TheConfirmationsButtonsShowTheirNamesAndRunTheirCallbackOnceThenClose) {
  // Each row taps one button and expects one call of its own callback and none of the other.
  const struct {
    const char* Button;
    int Confirmed;
    int Cancelled;
  } cases[] = {{"Confirm", 1, 0}, {"Cancel", 0, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Button);
    int confirmed = 0;
    int cancelled = 0;
    ui->CreateWindow(WindowId::Confirmation)
        ->SetDescription("Start over from zero?")
        .SetButtonNameConfirm("Play again")
        .SetButtonNameCancel("Continue playing")
        .SetCallbackConfirm(Counting(confirmed))
        .SetCallbackCancel(Counting(cancelled));
    EXPECT_EQ(Label("UICanvas/ConfirmationWindow/Panel/Description"), "Start over from zero?");
    EXPECT_EQ(Label("UICanvas/ConfirmationWindow/Panel/Confirm/Caption"), "Play again");
    EXPECT_EQ(Label("UICanvas/ConfirmationWindow/Panel/Cancel/Caption"), "Continue playing");
    Tap(std::string("UICanvas/ConfirmationWindow/Panel/") + test.Button);
    EXPECT_EQ(confirmed, test.Confirmed);
    EXPECT_EQ(cancelled, test.Cancelled);
    // Tap runs a frame after the release, so the window closed by the button is already gone when
    // it is looked up.
    EXPECT_EQ(Find("UICanvas/ConfirmationWindow"), nullptr);
  }
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(WindowsTest, AConfirmationWithoutACancelCallbackJustClosesOnCancel) {
  int confirmed = 0;
  // Only the confirm callback is set. Cancel must neither run it instead nor log an error about
  // the one that was left out.
  ui->CreateWindow(WindowId::Confirmation)->SetCallbackConfirm(Counting(confirmed));
  Tap("UICanvas/ConfirmationWindow/Panel/Cancel");
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Find("UICanvas/ConfirmationWindow"), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(WindowsTest, InfoAndErrorWindowsShowTheirTextAndCloseOnTheirButton) {
  for (const auto& [id, object] :
       {std::pair{WindowId::Info, "InfoWindow"}, std::pair{WindowId::Error, "ErrorWindow"}}) {
    SCOPED_TRACE(object);
    ui->CreateWindow(id)->SetDescription("No connection");
    const std::string root = std::string("UICanvas/") + object;
    EXPECT_EQ(Label(root + "/Panel/Description"), "No connection");
    // No title is set here, so a title that is not empty has to come from the window itself.
    EXPECT_FALSE(Label(root + "/Panel/Title").empty());
    Tap(root + "/Panel/Ok");
    EXPECT_EQ(Find(root), nullptr);
  }
}

TEST_F(WindowsTest, AWindowAboveTheGameTakesTheTapsMeantForIt) {
  ui->CreateWindow(WindowId::Info);
  // The tap goes to the text and not to the button, to show that the rest of the window takes it
  // without closing.
  Tap("UICanvas/InfoWindow/Panel/Description");
  EXPECT_NE(Find("UICanvas/InfoWindow"), nullptr) << "only its button closes it";
  // This is what tells the game that the pointer is over the UI; it is read after the release,
  // with the pointer still in place.
  EXPECT_TRUE(Engine::EventSystem::GetCurrent()->IsPointerOverGameObject()) << "the game does not see the tap";
}

// The windows are opened and closed one at a time. No audio service is registered here, so the
// settings window logs an error, and this test makes no check of the log.
TEST_F(WindowsTest, EveryWindowComesUpWithItsDimFadingInAndItsPanelSettlingAtFullSize) {
  for (const WindowId id : {WindowId::Confirmation, WindowId::Info, WindowId::Error, WindowId::RateUs,
                            WindowId::RateUsStars, WindowId::RateUsFeedback, WindowId::Settings}) {
    SCOPED_TRACE(Engine::ToString(id));
    // The builder interface gives no access to components, so the result is cast to the component
    // side to reach the dim image and the panel.
    auto* window = dynamic_cast<Engine::Component*>(ui->CreateWindow(id));
    ASSERT_NE(window, nullptr);
    const auto* dim = window->GetComponent<Engine::Image>();
    const Engine::Transform* panel = window->GetTransform().Find("Panel");
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dim->GetColor().a, 0.0f) << "the field shows undimmed at first";
    EXPECT_LT(panel->GetLocalScale().x, 1.0f);

    // At 0.1 seconds the dim must be strictly between its two ends, which tells a fade from a
    // jump.
    App().Advance(0.1);
    EXPECT_GT(dim->GetColor().a, 0.0f);
    EXPECT_LT(dim->GetColor().a, 0.6f);

    // Now 0.4 seconds in. The comparisons are exact, so the animation has to finish on the
    // template's own values and not merely come close.
    App().Advance(0.3);
    EXPECT_EQ(dim->GetColor().a, 0.6f) << "as the template has it";
    EXPECT_EQ(panel->GetLocalScale(), Engine::Vector3(1.0f));
    dynamic_cast<Scripts::UI::WindowBase*>(window)->Close();
    App().RunFrame();
  }
}

// The rate-us flow: each path through its windows, by the buttons a player taps.
class RateUsFlowTest : public WindowsTest {
 protected:
  // The base set-up comes first because it starts the application that the service is registered
  // with. The social service therefore arrives after the UI has been set up.
  void SetUp() override {
    WindowsTest::SetUp();
    social = Register<Kivo::Services::Social::ISocialService>(std::make_shared<RecordingSocialService>());
  }

  std::shared_ptr<RecordingSocialService> social;
};

TEST_F(RateUsFlowTest, TheCallbackTravelsThroughTheWindowsAndRunsOnceWhenTheFlowEnds) {
  // Each window of the flow that opens adds one "SetOpenByThisUser": paths through two windows
  // record it twice, and closing the first window records it once. Only Rate and Send add a call
  // of their own.
  const struct {
    std::vector<std::string> Taps;
    std::vector<std::string> Social;
  } cases[] = {
      {{"RateUsWindow/Panel/Yes", "RateUsWindow/Panel/Rate"}, {"SetOpenByThisUser", "SetOpenByThisUser", "OpenStore"}},
      {{"RateUsWindow/Panel/No", "RateUsWindow/Panel/Send"}, {"SetOpenByThisUser", "SetOpenByThisUser", "OpenMail"}},
      {{"RateUsWindow/Panel/Yes", "RateUsWindow/Panel/Later"}, {"SetOpenByThisUser", "SetOpenByThisUser"}},
      {{"RateUsWindow/Panel/No", "RateUsWindow/Panel/Later"}, {"SetOpenByThisUser", "SetOpenByThisUser"}},
      {{"RateUsWindow/Panel/Close"}, {"SetOpenByThisUser"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Taps.front() + " then " + test.Taps.back());
    // The recorder lasts for the whole test, so the calls of the previous path are dropped before
    // the next one.
    social->Calls.clear();
    int hudEnabled = 0;
    // Only the first window is given the callback. For it to run at the end of a longer path, each
    // window has to hand it on to the next.
    ui->CreateWindow(WindowId::RateUs)->SetCallbackConfirm(Counting(hudEnabled));
    for (const auto& tap : test.Taps) {
      // Checked before each tap, so going from the first window to the second must not count as
      // the end of the flow.
      EXPECT_EQ(hudEnabled, 0) << "not before the flow ends";
      Tap("UICanvas/" + tap);
    }
    EXPECT_EQ(hudEnabled, 1);
    EXPECT_EQ(social->Calls, test.Social);
    EXPECT_EQ(Find("UICanvas/RateUsWindow"), nullptr) << "every window of the flow is closed";
  }
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(RateUsFlowTest, EachStepOpensTheNextWindowOfTheFlow) {
  ui->CreateWindow(WindowId::RateUs)->SetCallbackConfirm({});
  EXPECT_EQ(Label("UICanvas/RateUsWindow/Panel/Description"), "Do you enjoy the game?");
  Tap("UICanvas/RateUsWindow/Panel/Yes");
  // The windows of the flow share one object name, so they are told apart by a child that the test
  // expects in just one of them: Stars here, Send for the feedback window.
  EXPECT_NE(Find("UICanvas/RateUsWindow/Panel/Stars"), nullptr) << "the stars window";
  // Ends the first flow, so that the lookups below can only find windows of the second one.
  Tap("UICanvas/RateUsWindow/Panel/Later");
  ui->CreateWindow(WindowId::RateUs)->SetCallbackConfirm({});
  Tap("UICanvas/RateUsWindow/Panel/No");
  EXPECT_NE(Find("UICanvas/RateUsWindow/Panel/Send"), nullptr) << "the feedback window";
}

using RateUsWithoutStarsTest = UIFixture;

// Uses the plain UI fixture because the record has to be removed before StartUI, which the other
// fixtures here call in their SetUp.
TEST_F(RateUsWithoutStarsTest, WithoutItsNextWindowTheFlowEndsAtOnceSoNothingWaitsForGood) {
  std::filesystem::remove(ResourcesRoot() / "Services/WindowStaticData/RateUsStars.json");
  auto ui = StartUI();
  Register<Kivo::Services::Social::ISocialService>(std::make_shared<RecordingSocialService>());
  int hudEnabled = 0;
  ui->CreateWindow(WindowId::RateUs)->SetCallbackConfirm(Counting(hudEnabled));
  Tap("UICanvas/RateUsWindow/Panel/Yes");
  // The next window could not be created, so the first one runs the callback itself. Otherwise
  // whoever waits for the end of the flow would never hear of it.
  EXPECT_EQ(hudEnabled, 1);
  EXPECT_EQ(Find("UICanvas/RateUsWindow"), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("Not found static data by 'RateUsStars'"));
}

}  // namespace
}  // namespace App::Testing
