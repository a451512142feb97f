#pragma once

// Installs the audio backend and the main mixer for the application's lifetime, and
// gives the backend its frame. Without a backend given, it opens the audio device
// through SDL2_mixer, or falls back to the null backend with a warning line. Make it
// after the Application, which sets the resources root the mixer is read from.
//
//   app.AddModule(std::make_shared<Engine::AudioModule>());                  // the device
//   app.AddModule(std::make_shared<Engine::AudioModule>(
//       std::make_shared<Engine::NullAudioBackend>()));                      // headless

#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_module.h"

namespace Engine {

class AudioModule final : public IEngineModule {
 public:
  static constexpr std::string_view kMainMixerPath = "Audio/MainMixer";

  explicit AudioModule(std::shared_ptr<IAudioBackend> backend = nullptr, std::string_view mixerPath = kMainMixerPath);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  IAudioBackend& GetBackend() const { return *_backend; }
  void EndFrame() override { _backend->Update(); }

 private:
  std::shared_ptr<IAudioBackend> _backend;
};

}  // namespace Engine
