#pragma once

// The volumes of the audio mixer's channels, as levels from 0 to 1, each remembered in
// the preferences store and applied again at the next start.
//
//   auto audio = GetService<IAudioService>();
//   audio->ChangeAudio(AudioMixerType::Music, 0.5f);   // -30 dB with the default range
//   audio->ChangeAudio(AudioMixerType::Music, 0.0f);   // muted
//   slider->SetValue(audio->GetAudio(AudioMixerType::Music));

#include "device/audio/audio_mixer_type.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Audio {

class IAudioService : public virtual IKivoService {
 public:
  // Exactly 0 mutes; anything else is clamped to 0..1 and spread over MinValue..MaxValue.
  virtual void ChangeAudio(AudioMixerType type, float volume) = 0;
  // The level the channel's volume stands for now (0 when muted), for a volume control.
  virtual float GetAudio(AudioMixerType type) = 0;
};

}  // namespace Kivo::Services::Audio
