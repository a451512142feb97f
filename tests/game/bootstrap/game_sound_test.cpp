/*
 * Listens to what the mixer puts out while the game runs, and judges stretches of samples as
 * silent or not. The fixture boots the game, attaches the output and loads the game scene; from
 * then on a test acts through taps or channel levels and takes the next stretch of sound. One
 * running game carries its state from step to step, so what is heard depends on what was done
 * before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "device/audio/i_audio_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/game_hud.h"
#include "game/shop/shop_item.h"
#include "game/ui/windows/settings_window.h"
#include "tests/common/mixed_output.h"
#include "tests/game/support/booted_game_fixture.h"

namespace App::Testing {
namespace {

using Engine::Testing::MixedOutput;
using Kivo::Services::Audio::AudioMixerType;
using Kivo::Services::Audio::IAudioService;

// The game as the executable starts it, heard through SDL2_mixer from the first scene on.
class GameSoundTest : public BootedGameFixture {
 protected:
  void BootIntoGameWithSound() {
    Boot();
    // Set up after Boot and before the clock moves, so it is in place while the game scene loads.
    // Next and SamplesIn dereference it without a check and may be called only from here on.
    _output.emplace();
    App().Advance(kSceneLoadSeconds);
  }

  std::vector<std::int16_t> Next(double seconds) { return _output->Next(seconds); }
  std::size_t SamplesIn(double seconds) const { return _output->SamplesIn(seconds); }

  // The settings window's sliders take the same way to the mixer.
  void SetLevel(AudioMixerType channel, float level) {
    Service<IAudioService>().ChangeAudio(channel, level);
    App().RunFrame();
  }

  void Tap(Engine::Vector2 screen) {
    // Press and release each get a frame of their own, so the game sees the pointer down before it
    // sees it up.
    Engine::Input::SetPointerPosition(screen);
    Engine::Input::PressPointer();
    App().RunFrame();
    Engine::Input::ReleasePointer();
    App().RunFrame();
  }

  // A tap on the middle of a control of the HUD or a window.
  void TapOn(const Engine::Transform* control) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(control);
    // Null both for a missing control and for a transform that is not a RectTransform. ADD_FAILURE
    // does not leave the function, so the return keeps the null from being used.
    if (rect == nullptr) {
      ADD_FAILURE() << "no such control";
      return;
    }
    rect->GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
    const Engine::ScreenRect area = rect->GetScreenRect();
    Tap(area.Min + area.Size * 0.5f);
  }

  // A point of the play area, above the shop, on the headless 540 x 960 screen.
  static constexpr Engine::Vector2 kPlayArea{270.0f, 700.0f};

 private:
  std::optional<MixedOutput> _output;
};

TEST_F(GameSoundTest, TheMusicPlaysWithoutAGapFromTheGamesStartAndGoesRound) {
  BootIntoGameWithSound();
  const auto loop = Engine::Resources::Load<Engine::AudioClip>("Sounds/MusicLoop");
  ASSERT_NE(loop, nullptr);
  const std::size_t window = SamplesIn(0.5);
  // Half as long again as the loop, so that it has to start over.
  const auto mix = Next(loop->GetLength() * 1.5);
  // A last stretch shorter than half a second is not judged. With a 10 second loop the mix would
  // last 15 seconds, which makes 30 windows.
  for (std::size_t at = 0; at + window <= mix.size(); at += window) {
    EXPECT_FALSE(MixedOutput::IsSilent({mix.begin() + at, mix.begin() + at + window})) << "half second " << at / window;
  }
}

TEST_F(GameSoundTest, EachChannelIsHeardWhileItsSliderIsAboveZeroAndEveryButtonPressClicks) {
  BootIntoGameWithSound();
  const auto gear = [this] { TapOn(The<Scripts::UI::GameHUD>().GetTransform().Find("Settings")); };
  const auto close = [this] { TapOn(The<Scripts::UI::SettingsWindow>().GetTransform().Find("Panel/Close")); };
  const auto throwBomb = [this] { Tap(kPlayArea); };
  const struct {
    const char* What;
    std::function<void()> Act;
    double Seconds;
    bool Heard;
  } steps[] = {
      {"the music at the default volumes", [] {}, 0.5, true},
      {"music at 0", [this] { SetLevel(AudioMixerType::Music, 0.0f); }, 0.5, false},
      {"the gear's click", gear, 0.1, true},
      {"the settings' close button's click", close, 0.1, true},
      {"an item the balance does not cover: no click",
       [this] { TapOn(&Live<Scripts::Shop::ShopItem>().front()->GetTransform()); }, 0.2, false},
      {"a throw", throwBomb, 0.2, true},
      {"sound effects at 0 too", [this] { SetLevel(AudioMixerType::SoundFx, 0.0f); }, 0.5, false},
      {"the gear", gear, 0.2, false},
      {"the close button", close, 0.2, false},
      {"a throw", throwBomb, 0.2, false},
      {"the bomb's blast", [this] { App().Advance(2.0); }, 0.5, false},
  };
  // The rows build on each other and cannot be reordered: the music goes to 0 in the second, so
  // what is heard later can only be an effect, and the same taps and throws are repeated once the
  // effects are at 0 too.
  for (const auto& [what, act, seconds, heard] : steps) {
    SCOPED_TRACE(what);
    act();
    EXPECT_EQ(!MixedOutput::IsSilent(Next(seconds)), heard);
  }
}

}  // namespace
}  // namespace App::Testing
