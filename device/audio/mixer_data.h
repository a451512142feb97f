#pragma once

#include "device/audio/audio_mixer_type.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Audio {

// One mixer channel and the volume it has while nothing is stored, in decibels.
struct MixerData {
  AudioMixerType Type = AudioMixerType::Master;
  float Default = 0.0f;
  ENGINE_FIELDS(Type, Default)
};

}  // namespace Kivo::Services::Audio
