#pragma once

// Sound on the audio device through SDL2_mixer: each clip is decoded once into a mixer
// chunk, and each voice plays on one of a fixed set of mixer channels, looping for
// music. Only one can be open at a time, as SDL2_mixer has one device.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace Engine {

class SdlAudioBackend final : public IAudioBackend {
 public:
  static constexpr int kDefaultChannels = 32;

  // nullptr, with the reason in `error`, when no audio device could be opened. It may run
  // on a thread of its own (see DeferredAudioBackend), while the main thread neither
  // starts nor quits an SDL subsystem.
  static std::shared_ptr<SdlAudioBackend> Open(std::string& error, int channels = kDefaultChannels);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view GetName() const override { return "SDL2_mixer"; }
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
  void Stop(AudioVoice voice) override;
  void SetGain(AudioVoice voice, float gain) override;
  bool IsPlaying(AudioVoice voice) const override;
  void Update() override;

 private:
  struct Channel {
    std::uint32_t Serial = 0;
    // Keeps the clip, and so its chunk, alive while the channel plays it.
    std::shared_ptr<const AudioClip> Clip;
  };
  struct Decoded {
    std::weak_ptr<const AudioClip> Clip;
    Mix_Chunk* Chunk = nullptr;
  };

  explicit SdlAudioBackend(int channels) : _channels(static_cast<std::size_t>(channels)) {}
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  // The channel this voice still plays on, or -1.
  int ChannelOf(AudioVoice voice) const;
  int FreeChannel() const;

  std::vector<Channel> _channels;
  std::unordered_map<const AudioClip*, Decoded> _decoded;
};

}  // namespace Engine
