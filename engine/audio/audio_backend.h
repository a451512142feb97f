#pragma once

// Where sounds are played: SDL2_mixer on the audio device, or the null backend, which
// plays nothing but keeps time as if it did. Every voice is a clip started on a
// channel; a voice handle stays valid only as long as that playback, so a channel
// reused by a later sound never answers for an earlier one.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class AudioClip;

struct AudioVoice {
  int Channel = -1;
  // Unique across every backend and every playback.
  std::uint32_t Serial = 0;

  bool IsNull() const { return Serial == 0; }
  static std::uint32_t NextSerial();
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  virtual std::string_view GetName() const = 0;
  // Starts the clip at `gain` (linear, 1 = as recorded) on a free channel; the null
  // voice, with a warning line, if it cannot be played.
  virtual AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual void SetGain(AudioVoice voice, float gain) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  // Once a frame: lets go of what has finished.
  virtual void Update() {}

  // The installed backend; the null backend when none is.
  static IAudioBackend& Current();
  static void SetCurrent(std::shared_ptr<IAudioBackend> backend);
};

}  // namespace Engine
