/*
 * Plays one voice at a time on the current audio backend and keeps its gain up to date. Enabling
 * the component may start the voice, LateUpdate sends a gain that differs from the last one sent,
 * and disabling stops it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/console/console.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(AudioSource)

namespace {

// A missing mixer or a group without a gain counts as 1, so the sound stays audible. With Volume
// 0.8, a group gain of 0.5 gives 0.4 and an unknown group gives 0.8.
float OutputGain(const std::string& group) {
  if (group.empty()) return 1.0f;
  const auto mixer = AudioMixer::GetCurrent();
  const auto gain = mixer ? mixer->GetGroupGain(group) : std::nullopt;
  return gain.value_or(1.0f);
}

}  // namespace

float AudioSource::GetEffectiveGain() const { return std::clamp(Volume, 0.0f, 1.0f) * OutputGain(OutputGroup); }

void AudioSource::Play() {
  Stop();
  if (!Clip) {
    Console::LogWarning("AudioSource on '" + GetName() + "' has no clip to play");
    return;
  }
  if (!OutputGroup.empty()) {
    const auto mixer = AudioMixer::GetCurrent();
    if (!mixer || !mixer->HasGroup(OutputGroup)) {
      Console::LogWarning("AudioSource on '" + GetName() + "': no mixer group '" + OutputGroup + "'; playing unmixed");
    }
  }
  _appliedGain = GetEffectiveGain();
  _voice = IAudioBackend::Current().Play(Clip, _appliedGain, Loop);
}

void AudioSource::Stop() {
  if (_voice.IsNull()) return;
  IAudioBackend::Current().Stop(_voice);
  // Emptying the handle makes a repeated Stop return early, which matters because Play begins with
  // Stop.
  _voice = {};
}

bool AudioSource::IsPlaying() const { return !_voice.IsNull() && IAudioBackend::Current().IsPlaying(_voice); }

void AudioSource::OnEnable() {
  if (PlayOnAwake && Clip) Play();
}

void AudioSource::LateUpdate() {
  if (!IsPlaying()) return;
  const float gain = GetEffectiveGain();
  if (gain == _appliedGain) return;
  _appliedGain = gain;
  IAudioBackend::Current().SetGain(_voice, gain);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
