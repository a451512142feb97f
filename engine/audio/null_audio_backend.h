#pragma once

// Plays nothing, but a voice counts as playing for its clip's length of application
// time (for ever when looping), so game code that waits for a sound behaves headless
// as it does with a device.

#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace Engine {

class NullAudioBackend final : public IAudioBackend {
 public:
  std::string_view GetName() const override { return "null"; }
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
  void Stop(AudioVoice voice) override { _voices.erase(voice.Serial); }
  void SetGain(AudioVoice, float) override {}
  bool IsPlaying(AudioVoice voice) const override;
  void Update() override;

 private:
  struct Voice {
    double EndsAt = 0;
    bool Loop = false;
  };
  bool IsOver(const Voice& voice) const;

  std::unordered_map<std::uint32_t, Voice> _voices;
};

}  // namespace Engine
