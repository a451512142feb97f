#include "engine/audio/audio_module.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/console/console.h"
#include "engine/resources/resources.h"

namespace Engine {

namespace {

std::shared_ptr<IAudioBackend> OpenDevice() {
  std::string error;
  if (auto device = SdlAudioBackend::Open(error)) return device;
  Console::LogWarning("Audio: no audio device (" + error + "); sound is off");
  return std::make_shared<NullAudioBackend>();
}

}  // namespace

AudioModule::AudioModule(std::shared_ptr<IAudioBackend> backend, std::string_view mixerPath)
    : _backend(backend ? std::move(backend) : OpenDevice()) {
  IAudioBackend::SetCurrent(_backend);
  auto mixer = Resources::Load<AudioMixer>(mixerPath);
  if (!mixer) Console::LogWarning("Audio: no mixer at '" + std::string(mixerPath) + "'; sources play unmixed");
  AudioMixer::SetCurrent(std::move(mixer));
}

AudioModule::~AudioModule() {
  AudioMixer::SetCurrent(nullptr);
  // Someone may have put another backend in since; that one stays.
  if (&IAudioBackend::Current() == _backend.get()) IAudioBackend::SetCurrent(nullptr);
}

}  // namespace Engine
