#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/audio/mixer_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_json.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Audio {

// Volumes are the mixer's decibels: 0 is full level, -80 silence.
struct AudioSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // Prefix of the volume keys: PrefsKey + the channel's name.
  std::string PrefsKey = "AudioSettings";
  // The mixer that receives the volumes, by resource path ("Audio/MainMixer").
  std::shared_ptr<Engine::AudioMixer> Mixer;
  // The volume of a level of exactly 0.
  float Mute = -80.0f;
  // The volumes at the two ends of the level range 0 to 1.
  float MinValue = -60.0f;
  float MaxValue = 0.0f;
  std::vector<Audio::MixerData> MixerData = {{AudioMixerType::Master, 0.0f},
                                             {AudioMixerType::Music, -10.0f},
                                             {AudioMixerType::SoundFx, -5.0f},
                                             {AudioMixerType::UI, -5.0f}};
  ENGINE_FIELDS(Debug, PrefsKey, Mixer, Mute, MinValue, MaxValue, MixerData)
};

}  // namespace Kivo::Services::Audio
