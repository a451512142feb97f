/*
 * Captures what SDL_mixer is about to send to its output device, in amounts the test asks for. The
 * constructor opens the backend, finds and pauses the playing device and hooks Capture in after
 * the mix; Next lets the device run until enough samples have arrived or a minute has passed, then
 * pauses it again. The test thread and the audio thread share _captured and _wanted under _mutex,
 * and _filled signals completion. Without a backend, Next returns nothing and the destructor has
 * nothing to undo.
 */
#include "tests/common/mixed_output.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine::Testing {

namespace {

// SDL2_mixer keeps its device's id to itself; it is the one output device that plays.
SDL_AudioDeviceID PlayingDevice() {
  constexpr SDL_AudioDeviceID kFewestIdsToLookAt = 16;
  for (SDL_AudioDeviceID id = 1; id <= kFewestIdsToLookAt; ++id) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  }
  // Zero is never a valid device id in SDL, so it stands for none found.
  return 0;
}

}  // namespace

MixedOutput::MixedOutput() {
  std::string error;
  _backend = SdlAudioBackend::Open(error);
  if (!_backend) {
    ADD_FAILURE() << "the disk audio driver did not open: " << error;
    return;
  }
  _device = PlayingDevice();
  EXPECT_NE(_device, 0u) << "no audio device plays";
  SDL_PauseAudioDevice(_device, 1);
  Uint16 format = 0;
  Mix_QuerySpec(&_frequency, &format, &_channels);
  EXPECT_EQ(format, AUDIO_S16SYS) << "the capture reads 16-bit samples";
  Mix_SetPostMix(&MixedOutput::Capture, this);
  IAudioBackend::SetCurrent(_backend);
}

MixedOutput::~MixedOutput() {
  if (!_backend) return;
  // The hook holds a raw pointer to this object, so it has to go before the object does.
  Mix_SetPostMix(nullptr, nullptr);
  if (&IAudioBackend::Current() == _backend.get()) IAudioBackend::SetCurrent(nullptr);
}

std::vector<std::int16_t> MixedOutput::Next(double seconds) {
  if (!_backend) return {};
  std::unique_lock lock(_mutex);
  _captured.clear();
  _wanted = SamplesIn(seconds);
  // Not under the capture's lock: the device's own lock is taken before it.
  lock.unlock();
  SDL_PauseAudioDevice(_device, 0);
  lock.lock();
  const bool filled = _filled.wait_for(lock, std::chrono::minutes(1), [this] { return _captured.size() >= _wanted; });
  // A wanted size of zero makes Capture drop later buffers, so the audio thread leaves _captured
  // alone once the lock is released.
  _wanted = 0;
  lock.unlock();
  SDL_PauseAudioDevice(_device, 1);
  EXPECT_TRUE(filled) << "the audio device delivered " << _captured.size() << " of " << SamplesIn(seconds)
                      << " samples";
  return std::move(_captured);
}

std::size_t MixedOutput::SamplesIn(double seconds) const {
  // Rounds to whole frames before multiplying by the channels, so a request never ends inside a
  // frame: 0.5 seconds at 44100 Hz in stereo is 22050 * 2 = 44100 samples.
  return static_cast<std::size_t>(std::lround(seconds * _frequency)) * static_cast<std::size_t>(_channels);
}

// On the audio thread, inside the device's lock, with the mix about to go to the device.
void MixedOutput::Capture(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<MixedOutput*>(self);
  const std::lock_guard lock(output._mutex);
  if (output._captured.size() >= output._wanted) return;
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  const std::size_t count =
      std::min(static_cast<std::size_t>(bytes) / sizeof(std::int16_t), output._wanted - output._captured.size());
  output._captured.insert(output._captured.end(), samples, samples + count);
  if (output._captured.size() >= output._wanted) output._filled.notify_one();
}

bool MixedOutput::IsSilent(const std::vector<std::int16_t>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample == 0; });
}

}  // namespace Engine::Testing
