/*
 * Connects the settings window's controls to the audio, localization and UI services. Awake
 * fetches the services and subscribes the sliders, and Construct then shows the stored volumes, so
 * it relies on Awake having run. From there slider moves go to ChangeAudio and button presses to
 * NextLanguage and RateUs.
 */
#include "game/ui/windows/settings_window.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(SettingsWindow)
ENGINE_METHODS(SettingsWindow, NextLanguage, RateUs, Close)

// The sliders are the window's own children and go with it, so their handlers need no
// unsubscribing.
void SettingsWindow::Awake() {
  // The base call sets _ui, without which RateUs does nothing.
  WindowBase::Awake();
  _audio = GetService<Kivo::Services::Audio::IAudioService>();
  _localization = GetService<Kivo::Services::Localization::ILocalizationService>();
  if (auto* music = _music.Get())
    music->GetOnValueChanged().Subscribe(ENGINE_ACTION(&SettingsWindow::HandleMusicChanged));
  if (auto* soundFx = _soundFx.Get()) {
    soundFx->GetOnValueChanged().Subscribe(ENGINE_ACTION(&SettingsWindow::HandleSoundFxChanged));
  }
}

void SettingsWindow::Construct() {
  ShowLevel(_music.Get(), AudioMixerType::Music);
  ShowLevel(_soundFx.Get(), AudioMixerType::SoundFx);
}

// Without the audio service a volume cannot change, so its slider does not pretend to.
void SettingsWindow::ShowLevel(Engine::Slider* slider, AudioMixerType type) {
  if (slider == nullptr) return;
  slider->SetInteractable(_audio != nullptr);
  // Setting the value without notifying keeps this display step from coming back through the
  // change handlers as a new volume.
  if (_audio) slider->SetValueWithoutNotify(_audio->GetAudio(type));
}

void SettingsWindow::ChangeAudio(AudioMixerType type, float level) {
  if (_audio) _audio->ChangeAudio(type, level);
}

void SettingsWindow::NextLanguage() {
  if (!_localization) return;
  const auto languages = _localization->GetLanguages();
  if (languages.empty()) return;
  const auto current = std::find(languages.begin(), languages.end(), _localization->GetLanguage());
  // The end check comes first because std::next must not be applied to end. With the languages A,
  // B, C, B leads to C and C wraps to A; a current language that is not in the list also leads to
  // A.
  const bool wraps = current == languages.end() || std::next(current) == languages.end();
  _localization->SetLanguage(wraps ? languages.front() : *std::next(current));
}

void SettingsWindow::RateUs() {
  IWindowBuilder* rateUs = _ui ? _ui->CreateWindow(Data::WindowId::RateUs) : nullptr;
  if (rateUs == nullptr) return;
  // Hidden only once the rating window exists; otherwise nothing would bring the settings back.
  GetGameObject().SetActive(false);
  rateUs->SetCallbackConfirm(ENGINE_ACTION(&SettingsWindow::HandleRateUsEnded));
}

}  // namespace App::Scripts::UI
