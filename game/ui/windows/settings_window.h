#pragma once

// The player's settings: music and sound-effect volumes, the language of the game's
// texts, and the way to the store rating. Every choice goes through its service, which
// applies it at once and keeps it for the next start.
//
//   {"$type": "SettingsWindow", "_music": {"$ref": "Panel/Music/Slider"},
//    "_soundFx": {"$ref": "Panel/SoundFx/Slider"}}
//
// The template binds its buttons to NextLanguage, RateUs and Close.

#include <memory>

#include "device/audio/i_audio_service.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "game/ui/windows/i_window.h"
#include "game/ui/windows/window_base.h"
#include "persistence/translations/i_localization_service.h"

namespace App::Scripts::UI {

class SettingsWindow final : public WindowBase, public IWindow {
 public:
  // Shows the volumes as they stand.
  void Construct() override;

  // Switches to the language after the one in use, the first after the last.
  void NextLanguage();
  // Opens the rating flow; this window steps aside until the flow ends.
  void RateUs();

 protected:
  void Awake() override;

 private:
  using AudioMixerType = Kivo::Services::Audio::AudioMixerType;

  void HandleMusicChanged(float level) { ChangeAudio(AudioMixerType::Music, level); }
  void HandleSoundFxChanged(float level) { ChangeAudio(AudioMixerType::SoundFx, level); }
  void ChangeAudio(AudioMixerType type, float level);
  void ShowLevel(Engine::Slider* slider, AudioMixerType type);
  void HandleRateUsEnded() { GetGameObject().SetActive(true); }

  Engine::Ref<Engine::Slider> _music;
  Engine::Ref<Engine::Slider> _soundFx;
  std::shared_ptr<Kivo::Services::Audio::IAudioService> _audio;
  std::shared_ptr<Kivo::Services::Localization::ILocalizationService> _localization;

  ENGINE_FIELDS(_music, _soundFx)
};

}  // namespace App::Scripts::UI
