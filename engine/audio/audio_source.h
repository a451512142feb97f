#pragma once

// Plays a clip through the current audio backend at Volume times the gain of its
// output group in the current mixer; a change of either reaches the playing sound by
// the end of the frame. A source with no output group bypasses the mixer.
//
//   {"$type": "AudioSource", "Clip": "Sounds/Explosion", "OutputGroup": "SoundFx",
//    "Volume": 0.8, "PlayOnAwake": true}
//
//   source->Play();   // from the start, even if it was playing
//
// Disabling or destroying the source stops it.

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> Clip;
  std::string OutputGroup;
  float Volume = 1.0f;  // 0..1
  bool Loop = false;
  // Plays whenever the source becomes enabled.
  bool PlayOnAwake = true;
  ENGINE_FIELDS(Clip, OutputGroup, Volume, Loop, PlayOnAwake)

  void Play();
  void Stop();
  bool IsPlaying() const;
  // Volume times the output group's gain.
  float GetEffectiveGain() const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  AudioVoice _voice;
  float _appliedGain = 0.0f;
};

}  // namespace Engine
