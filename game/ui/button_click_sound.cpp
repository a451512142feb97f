/*
 * Plays one AudioSource for clicks on any button, by staying subscribed to the buttons' shared
 * click event while the component is enabled.
 */
#include "game/ui/button_click_sound.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(ButtonClickSound)

void ButtonClickSound::Awake() { _audio = GetComponent<Engine::AudioSource>(); }

void ButtonClickSound::OnEnable() {
  Engine::Button::GetOnAnyClick().Subscribe(ENGINE_ACTION(&ButtonClickSound::HandleClick));
}

// Has to name the same method as OnEnable, or the handler would stay subscribed after disabling.
void ButtonClickSound::OnDisable() {
  Engine::Button::GetOnAnyClick().Unsubscribe(ENGINE_ACTION(&ButtonClickSound::HandleClick));
}

void ButtonClickSound::HandleClick() {
  if (auto* audio = _audio.Get()) audio->Play();
}

}  // namespace App::Scripts::UI
