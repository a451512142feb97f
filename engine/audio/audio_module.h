#pragma once

// Installs the audio backend and the main mixer for the application's lifetime, and
// gives the backend its frame. Without a backend given, it opens the audio device
// through SDL2_mixer off the main thread, playing on the null backend until then, or
// for good with a warning line when no device opens (see DeferredAudioBackend). Make it
// after the Application, which sets the resources root the mixer is read from, and after
// the window, whose video system must be up before the device's thread starts.
//
//   app.AddModule(std::make_shared<Engine::AudioModule>());                  // the device
//   app.AddModule(std::make_shared<Engine::AudioModule>(
//       std::make_shared<Engine::NullAudioBackend>()));                      // headless

#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_module.h"

namespace Engine {

class DeferredAudioBackend;

class AudioModule final : public IEngineModule {
 public:
  static constexpr std::string_view kMainMixerPath = "Audio/MainMixer";

  explicit AudioModule(std::shared_ptr<IAudioBackend> backend = nullptr, std::string_view mixerPath = kMainMixerPath);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  IAudioBackend& GetBackend() const { return *_backend; }
  // Blocks until the device this module opens is open or known missing.
  void WaitForDevice();
  void EndFrame() override { _backend->Update(); }

 private:
  std::shared_ptr<IAudioBackend> _backend;
  // The device being opened, when no backend was given.
  std::shared_ptr<DeferredAudioBackend> _device;
};

}  // namespace Engine
