#include "device/audio/audio_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/resources/resources_extensions.h"
#include "persistence/conversions/invariant_text.h"

namespace Kivo::Services::Audio {

AudioService::AudioService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<AudioSettings>(_sourceSettings)) {
  if (!_settings->Mixer) {
    Error("'Mixer' of '" + _sourceSettings + "' names no audio mixer: volumes are stored but reach no mixer", true);
  }
}

void AudioService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

void AudioService::Init() {
  for (const auto& data : _settings->MixerData) SetVolume(data.Type, StoredVolume(data));
}

void AudioService::ChangeAudio(AudioMixerType type, float volume) {
  const Audio::MixerData data = FindMixerData(type);
  const float decibels = ToVolume(volume);
  SetVolume(data.Type, decibels);
  // Without the preferences service (its lookup has said so) the change lasts this run.
  if (_preferences) _preferences->SaveFloat(PrefsKeyOf(data.Type), decibels);
  Debug(
      fmt::format("Change audio '{0}', value '{1}'", Engine::ToString(data.Type), Extensions::FormatInvariant(volume)),
      _settings->Debug);
}

float AudioService::GetAudio(AudioMixerType type) {
  const float decibels = StoredVolume(FindMixerData(type));
  if (decibels <= _settings->Mute) return 0.0f;
  const float range = _settings->MaxValue - _settings->MinValue;
  // A range of a single volume: every level above 0 gives that volume.
  if (!(range > 0.0f)) return 1.0f;
  return std::clamp((decibels - _settings->MinValue) / range, 0.0f, 1.0f);
}

Audio::MixerData AudioService::FindMixerData(AudioMixerType type) const {
  const auto& list = _settings->MixerData;
  const auto found = std::find_if(list.begin(), list.end(), [type](const auto& data) { return data.Type == type; });
  return found != list.end() ? *found : Audio::MixerData{AudioMixerType::Master, 0.0f};
}

// Negative levels, and levels that are no number, count as 0 but do not mute.
float AudioService::ToVolume(float level) const {
  if (level == 0.0f) return _settings->Mute;
  const float clamped = level > 0.0f ? std::min(level, 1.0f) : 0.0f;
  return _settings->MinValue + clamped * (_settings->MaxValue - _settings->MinValue);
}

float AudioService::StoredVolume(const Audio::MixerData& data) {
  return _preferences ? _preferences->LoadFloat(PrefsKeyOf(data.Type), data.Default) : data.Default;
}

// A mixer without the channel's parameter refuses it with its own warning line.
void AudioService::SetVolume(AudioMixerType type, float volume) {
  if (_settings->Mixer) _settings->Mixer->SetFloat(Engine::ToString(type), volume);
}

}  // namespace Kivo::Services::Audio
