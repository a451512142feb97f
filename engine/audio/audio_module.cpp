#include "engine/audio/audio_module.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/deferred_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/console/console.h"
#include "engine/resources/resources.h"

namespace Engine {

namespace {

// SDL frees the state it keeps for a thread (the text of its last error) only for the
// threads it started: the device opens on one of those, which the caller waits for.
std::shared_ptr<IAudioBackend> OpenDevice(std::string& error) {
  struct Opening {
    std::shared_ptr<IAudioBackend> Device;
    std::string Error;
  } opening;
  const auto open = [](void* data) {
    auto& state = *static_cast<Opening*>(data);
    state.Device = SdlAudioBackend::Open(state.Error);
    return 0;
  };
  SDL_Thread* thread = SDL_CreateThread(open, "kivo-audio", &opening);
  if (thread == nullptr) return SdlAudioBackend::Open(error);
  SDL_WaitThread(thread, nullptr);
  error = std::move(opening.Error);
  return std::move(opening.Device);
}

}  // namespace

AudioModule::AudioModule(std::shared_ptr<IAudioBackend> backend, std::string_view mixerPath) {
  if (backend) {
    _backend = std::move(backend);
  } else {
    _device = std::make_shared<DeferredAudioBackend>(OpenDevice);
    _backend = _device;
  }
  IAudioBackend::SetCurrent(_backend);
  auto mixer = Resources::Load<AudioMixer>(mixerPath);
  if (!mixer) Console::LogWarning("Audio: no mixer at '" + std::string(mixerPath) + "'; sources play unmixed");
  AudioMixer::SetCurrent(std::move(mixer));
}

void AudioModule::WaitForDevice() {
  if (_device) _device->WaitForDevice();
}

AudioModule::~AudioModule() {
  AudioMixer::SetCurrent(nullptr);
  // Someone may have put another backend in since; that one stays.
  if (&IAudioBackend::Current() == _backend.get()) IAudioBackend::SetCurrent(nullptr);
}

}  // namespace Engine
