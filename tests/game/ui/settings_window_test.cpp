/*
 * Drives the settings window by pointer and checks the effects outside it: mixer levels, stored
 * preferences, the current language and the calls made to a recording social service. The main
 * fixture adds an audio and a social service to the UI set-up, and its tests start with Open or,
 * for the way in from the menu, with StartUI. Sliders are dragged over several frames, while
 * buttons are tapped through the base fixture. Two smaller fixtures cover the window without an
 * audio service and the gear in a running game, where taps must not reach the field behind the
 * window.
 */
#include "game/ui/windows/settings_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "device/audio/audio_service.h"
#include "engine/audio/audio_mixer.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/services/service_lookup.h"
#include "game/combat/bomb.h"
#include "game/hud/game_hud.h"
#include "tests/game/support/game_scene_fixture.h"
#include "tests/game/support/recording_social_service.h"
#include "tests/game/ui/ui_fixture.h"

namespace App::Testing {
namespace {

using Engine::SystemLanguage;
using Kivo::Services::Audio::AudioService;
using Kivo::Services::Audio::IAudioService;
using Kivo::Services::Localization::ILocalizationService;
using Kivo::Services::Social::ISocialService;
using Scripts::Data::WindowId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Paths start at the canvas root, as Find expects; the window sits directly under it.
constexpr const char* kWindow = "UICanvas/SettingsWindow";
constexpr const char* kMusic = "UICanvas/SettingsWindow/Panel/Music/Slider";
constexpr const char* kSoundFx = "UICanvas/SettingsWindow/Panel/SoundFx/Slider";

class SettingsWindowTest : public UIFixture {
 protected:
  // The base fixture does not copy this folder, and MixerVolume loads the mixer from it. Copying
  // in the constructor puts it in place before the application starts.
  SettingsWindowTest() { CopyProjectResources("Audio"); }

  // StartUI calls this before it sets the project up. It runs again for an Open that follows a
  // Restart, so `social` then points to a new recorder with no calls in it.
  void RegisterServices() override {
    Register<IAudioService>(std::make_shared<AudioService>());
    social = Register<ISocialService>(std::make_shared<RecordingSocialService>());
  }

  // StartUI clears the captured log as its last step, so a later check for errors covers the
  // window's creation and what follows. A failed assertion here leaves only this function, not the
  // test that called it.
  void Open() {
    ui = StartUI();
    ui->CreateWindow(WindowId::Settings);
    ASSERT_NE(Find(kWindow), nullptr);
    // Once it has come up: its panel grows into place first.
    App().Advance(0.5);
  }

  // A missing object or Text gives a marker with the path in it, so the comparison fails with a
  // readable message instead of a crash.
  std::string Label(std::string_view path) {
    Engine::GameObject* object = Find(path);
    auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no label at " + std::string(path) + ">";
  }

  // NaN equals nothing and is near nothing, so a missing slider fails both EXPECT_EQ and
  // EXPECT_NEAR.
  float SliderValue(std::string_view path) {
    Engine::GameObject* object = Find(path);
    auto* slider = object != nullptr ? object->GetComponent<Engine::Slider>() : nullptr;
    return slider != nullptr ? slider->GetValue() : NAN;
  }

  // Presses the slider in its middle and drags to `fraction` of the run of its handle
  // (below 0 is past its left end), as a player's finger would.
  void Slide(std::string_view path, float fraction) {
    Engine::GameObject* target = Find(path);
    ASSERT_NE(target, nullptr) << path;
    // The fill's parent is measured rather than the slider itself, so that a fraction maps onto
    // the stretch the handle travels.
    const Engine::Transform* run = target->GetComponent<Engine::Slider>()->GetFillRect()->GetParent();
    const Engine::ScreenRect area = run->AsRectTransform()->GetScreenRect();
    const float y = area.Min.y + area.Size.y * 0.5f;
    // The press, the move and the release each get a frame of their own, so that the UI sees a
    // drag and not just its end. With a run starting at x = 100 and 200 wide, the press is at 200,
    // fraction 0.25 moves to 150 and -0.2 to 60, which is past the left end.
    Engine::Input::SetPointerPosition({area.Min.x + area.Size.x * 0.5f, y});
    Engine::Input::PressPointer();
    App().RunFrame();
    Engine::Input::SetPointerPosition({area.Min.x + area.Size.x * fraction, y});
    App().RunFrame();
    Engine::Input::ReleasePointer();
    App().RunFrame();
  }

  // Reads the level from the mixer resource and not from the audio service, so a test sees what
  // was really applied. The value starts as NaN so that it cannot pass for a level by accident.
  static float MixerVolume(std::string_view parameter) {
    float decibels = NAN;
    EXPECT_TRUE(Engine::Resources::Load<Engine::AudioMixer>("Audio/MainMixer")->GetFloat(parameter, decibels));
    return decibels;
  }

  // Looked up on each call instead of being kept, so it gives the current service after a Restart
  // too.
  static ILocalizationService& Localization() { return *Kivo::Services::ServiceLookup::Get<ILocalizationService>(); }

  std::shared_ptr<IUIService> ui;
  std::shared_ptr<RecordingSocialService> social;
};

TEST_F(SettingsWindowTest, TheSlidersShowTheVolumesInUseAndMoveTheMixerAtOnce) {
  Open();
  // The shipped defaults: music at -10 dB and effects at -5 dB of the -60..0 range.
  EXPECT_NEAR(SliderValue(kMusic), 50.0f / 60.0f, 1e-4f);
  // The slider shows the place of the level in the range: (-5 + 60) / 60 = 55 / 60, about 0.917.
  EXPECT_NEAR(SliderValue(kSoundFx), 55.0f / 60.0f, 1e-4f);
  // Inside the range the level is -60 + 60 * fraction, so 0.25 gives -45 dB and 0.5 gives -30 dB.
  // The left end is a special case: it gives -80 dB and not -60. Dragging past the right end stops
  // at 0 dB.
  const struct {
    const char* Slider;
    const char* Channel;
    float Fraction;
    float Decibels;
  } cases[] = {
      {kMusic, "Music", 0.25f, -45.0f},    {kMusic, "Music", -0.2f, -80.0f},     {kMusic, "Music", 1.3f, 0.0f},
      {kSoundFx, "SoundFx", 0.5f, -30.0f}, {kSoundFx, "SoundFx", -1.0f, -80.0f},
  };
  for (const auto& [slider, channel, fraction, decibels] : cases) {
    SCOPED_TRACE(std::string(channel) + " to " + std::to_string(fraction));
    Slide(slider, fraction);
    EXPECT_NEAR(MixerVolume(channel), decibels, 1e-3f);
    // The level is stored in decibels as soon as the slider moves. The fallback of 1 is none of
    // the expected levels, so a missing entry fails the check.
    EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(std::string("AudioSettings") + channel, 1.0f), decibels, 1e-3f);
  }
  EXPECT_EQ(MixerVolume("Master"), 0.0f) << "the other channels stay";
  EXPECT_EQ(MixerVolume("UI"), -5.0f);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(SettingsWindowTest, TheLanguageButtonGoesThroughTheShippedLanguagesAndTheWindowFollows) {
  Open();
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Language/Caption"), "English");
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Title"), "Settings");

  // One tap moves on by one language. With two languages the second tap is back at English, which
  // also shows that the choice wraps around.
  Tap("UICanvas/SettingsWindow/Panel/Language");
  EXPECT_EQ(Localization().GetLanguage(), SystemLanguage::Russian);
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Language/Caption"), "Русский");
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Title"), "Настройки");
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/SoundFx/Label"), "Звуковые эффекты");

  Tap("UICanvas/SettingsWindow/Panel/Language");
  EXPECT_EQ(Localization().GetLanguage(), SystemLanguage::English);
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/RateUs/Caption"), "Rate us");
}

TEST_F(SettingsWindowTest, EveryChoiceIsBackAtTheNextStart) {
  Open();
  Slide(kMusic, 0.25f);
  // Past the left end, so this stores -80 dB; after the restart that must come back as a slider at
  // exactly 0.
  Slide(kSoundFx, -0.5f);
  Tap("UICanvas/SettingsWindow/Panel/Language");

  // The window and the services are built anew after this, so the values checked below can only
  // come from what was stored.
  Restart();
  Open();
  EXPECT_EQ(MixerVolume("Music"), -45.0f);
  EXPECT_EQ(MixerVolume("SoundFx"), -80.0f);
  EXPECT_EQ(Localization().GetLanguage(), SystemLanguage::Russian);
  EXPECT_NEAR(SliderValue(kMusic), 0.25f, 1e-4f);
  EXPECT_EQ(SliderValue(kSoundFx), 0.0f);
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Music/Label"), "Музыка");
}

TEST_F(SettingsWindowTest, RateUsOpensTheRatingFlowAndTheSettingsComeBackWhenItEnds) {
  Open();
  Tap("UICanvas/SettingsWindow/Panel/RateUs");
  EXPECT_NE(Find("UICanvas/RateUsWindow"), nullptr);
  // The settings window is only switched off while the flow runs. It still exists, which is why
  // Find can return it here and why it can come back later.
  EXPECT_FALSE(Find(kWindow)->IsActiveSelf()) << "the flow has the screen to itself";
  EXPECT_THAT(social->Calls, ElementsAre("SetOpenByThisUser"));

  // "No" leads to the feedback window, whose "Send" opens the mail and ends the flow. The recorder
  // is not cleared in between, so the list below repeats the first call.
  Tap("UICanvas/RateUsWindow/Panel/No");
  Tap("UICanvas/RateUsWindow/Panel/Send");
  EXPECT_EQ(Find("UICanvas/RateUsWindow"), nullptr);
  EXPECT_TRUE(Find(kWindow)->IsActiveSelf());
  EXPECT_THAT(social->Calls, ElementsAre("SetOpenByThisUser", "SetOpenByThisUser", "OpenMail"));

  Tap("UICanvas/SettingsWindow/Panel/Close");
  EXPECT_EQ(Find(kWindow), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(SettingsWindowTest, TheMenusGearOpensTheSettings) {
  ui = StartUI();
  ui->CreateWindow(WindowId::Menu);
  Tap("UICanvas/MenuWindow/Settings");
  EXPECT_NE(Find(kWindow), nullptr);
  EXPECT_EQ(Label("UICanvas/SettingsWindow/Panel/Title"), "Settings");
}

using SettingsWithoutAudioTest = UIFixture;

// The plain UI fixture registers no audio service. One error line is expected although two sliders
// are affected.
TEST_F(SettingsWithoutAudioTest, TheSlidersCannotBeMovedAndTheMissingServiceIsNamed) {
  auto ui = StartUI();
  ui->CreateWindow(WindowId::Settings);
  for (const char* path : {kMusic, kSoundFx}) {
    EXPECT_FALSE(Find(path)->GetComponent<Engine::Slider>()->IsInteractable()) << path;
  }
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(::testing::HasSubstr("'IAudioService' not registered")));
}

// The gear on the game's HUD, over the running game scene.
class SettingsFromTheHudTest : public GameSceneFixture {};

TEST_F(SettingsFromTheHudTest, TheGearOpensTheSettingsAndNoTapMeantForThemThrowsABomb) {
  StartGame({}, {.Enemies = false});
  auto& gear = *The<Scripts::UI::GameHUD>().GetTransform().Find("Settings")->AsRectTransform();
  // Brings the gear's rectangle up to date before its middle is worked out for the tap.
  gear.GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
  const Engine::ScreenRect area = gear.GetScreenRect();
  Tap(area.Min + area.Size * 0.5f);
  ASSERT_EQ(Live<Scripts::UI::SettingsWindow>().size(), 1u);
  EXPECT_TRUE(Live<Scripts::Combat::Bomb>().empty());

  Tap(kPlayArea);
  EXPECT_TRUE(Live<Scripts::Combat::Bomb>().empty()) << "the open window takes the tap";

  // The frame after Close lets the window go before the next tap, which would otherwise still be
  // taken by it.
  The<Scripts::UI::SettingsWindow>().Close();
  App().RunFrame();
  // The same spot now throws a bomb, which proves that the earlier tap failed because of the
  // window and not because of where it landed.
  Tap(kPlayArea);
  EXPECT_EQ(Live<Scripts::Combat::Bomb>().size(), 1u);
}

}  // namespace
}  // namespace App::Testing
