#pragma once

// The audio device, opened on a thread of its own so that no start waits for it: a
// missing device costs SDL a hot-plug thread to join, a present one a connection to its
// sound server. Until the open has finished, sounds play on the null backend (they count
// as playing for their length, unheard, to the end); from the frame after it, new sounds
// play on the device, and the looping voices still playing carry over to it. When no
// device opens, one warning line says why and the null backend plays on.
//
//   auto audio = std::make_shared<Engine::DeferredAudioBackend>(
//       [](std::string& error) { return Engine::SdlAudioBackend::Open(error); });
//   Engine::IAudioBackend::SetCurrent(audio);   // audio->Update() once a frame

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace Engine {

class DeferredAudioBackend final : public IAudioBackend {
 public:
  // Opens the device on another thread: nullptr, with the reason in `error`, when none
  // can be opened. It touches no engine state: its outcome is taken on the main thread.
  using Opener = std::function<std::shared_ptr<IAudioBackend>(std::string& error)>;

  explicit DeferredAudioBackend(Opener open);
  // Waits for an open under way: SDL's subsystems are not to be torn down under it.
  ~DeferredAudioBackend() override;
  DeferredAudioBackend(const DeferredAudioBackend&) = delete;
  DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

  // "null" until the device is open.
  std::string_view GetName() const override;
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
  void Stop(AudioVoice voice) override;
  void SetGain(AudioVoice voice, float gain) override;
  bool IsPlaying(AudioVoice voice) const override;
  // Takes the device once it is open, then gives both backends their frame.
  void Update() override;
  // Blocks until the open has finished, and takes its outcome.
  void WaitForDevice();

 private:
  struct Opened {
    std::shared_ptr<IAudioBackend> Device;
    std::string Error;
  };
  struct Loop {
    AudioVoice Voice;
    std::shared_ptr<const AudioClip> Clip;
    float Gain = 1.0f;
  };

  void TakeOutcome();
  // The backend that plays the voice, and the voice as that backend knows it.
  std::pair<IAudioBackend*, AudioVoice> Route(AudioVoice voice) const;

  std::future<Opened> _opening;
  std::shared_ptr<IAudioBackend> _unheard;
  std::shared_ptr<IAudioBackend> _device;
  // Serials grow across every backend: the voices up to this one are the unheard ones.
  std::uint32_t _lastUnheard = 0;
  // Until the device is there: the looping voices, by serial, to carry over.
  std::unordered_map<std::uint32_t, Loop> _loops;
  // The loops carried over, by the serial first handed out.
  std::unordered_map<std::uint32_t, AudioVoice> _carried;
};

}  // namespace Engine
