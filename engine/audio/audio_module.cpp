#include "engine/audio/audio_module.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/deferred_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/console/console.h"
#include "engine/resources/resources.h"

namespace Engine {

namespace {

std::shared_ptr<IAudioBackend> OpenDevice(std::string& error) { return SdlAudioBackend::Open(error); }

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
