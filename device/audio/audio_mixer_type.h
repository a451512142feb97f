#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::Audio {

// A channel of the audio mixer. The member's name is also the name of the mixer's exposed
// volume parameter and the suffix of the channel's preference key.
ENGINE_ENUM(AudioMixerType, int, Master = 0, Music = 1, SoundFx = 2, UI = 3)

}  // namespace Kivo::Services::Audio
