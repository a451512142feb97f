/*
 * Holds the one installed audio backend and hands out the serials that tell voices apart.
 */
#include "engine/audio/audio_backend.h"

#include <atomic>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/replaceable_doors.h"

namespace Engine {

namespace {

std::shared_ptr<IAudioBackend>& CurrentBackend() {
  static std::shared_ptr<IAudioBackend> backend = std::make_shared<NullAudioBackend>();
  return backend;
}

}  // namespace

std::uint32_t AudioVoice::NextSerial() {
  static std::atomic<std::uint32_t> next{0};
  // After 4294967295 the counter wraps to 0, and the second increment gives 1.
  std::uint32_t serial = ++next;
  if (serial == 0) serial = ++next;  // 0 is the null voice
  return serial;
}

IAudioBackend& IAudioBackend::Current() { return *CurrentBackend(); }

void IAudioBackend::SetCurrent(std::shared_ptr<IAudioBackend> backend) {
  ENGINE_REPLACEABLE_DOOR(IAudioBackend);
  // Null installs a fresh null backend, so Current has an object to dereference.
  CurrentBackend() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

}  // namespace Engine
