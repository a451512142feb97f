#pragma once

#include <memory>
#include <string>

#include "device/audio/audio_settings.h"
#include "device/audio/i_audio_service.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"

namespace Kivo::Services::Audio {

class AudioService final : public ServiceBase, public IAudioService {
 public:
  AudioService();

  void Inject() override;
  void ChangeAudio(AudioMixerType type, float volume) override;
  float GetAudio(AudioMixerType type) override;

 protected:
  // Applies the stored volume of every channel, or its default.
  void Init() override;

 private:
  // The first entry of the channel; the master channel at 0 dB when the list has none.
  Audio::MixerData FindMixerData(AudioMixerType type) const;
  float ToVolume(float level) const;
  float StoredVolume(const Audio::MixerData& data);
  void SetVolume(AudioMixerType type, float volume);
  std::string PrefsKeyOf(AudioMixerType type) const { return _settings->PrefsKey + Engine::ToString(type); }

  const std::string _sourceSettings = "Kivo/AudioSettings";
  const std::shared_ptr<const AudioSettings> _settings;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
};

}  // namespace Kivo::Services::Audio
