#pragma once

// The click every button of the scene makes when pressed: the AudioSource on the same
// object (on the UI canvas, routed to the UI channel) plays for each click of any
// button, before the button does its work.
//
//   {"$type": "AudioSource", "Clip": "Sounds/Click", "OutputGroup": "UI", "PlayOnAwake": false},
//   {"$type": "ButtonClickSound"}

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace App::Scripts::UI {

class ButtonClickSound final : public Engine::Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleClick();

  Engine::Ref<Engine::AudioSource> _audio;
};

}  // namespace App::Scripts::UI
