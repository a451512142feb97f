#pragma once

// The game's sound as it leaves the mixer: SDL2_mixer opened on SDL's disk audio driver
// (no sound hardware; the file is /dev/null) becomes the audio backend, and what the
// mixer hands the device is captured on request. The device stands paused but while a
// test listens, so the mix moves on with the captures, not with the wall clock: a test
// plays frames on the virtual clock, then takes the next stretch of the mix, which
// starts with what those frames left playing (a click of the last frame from its first
// sample).
//
//   Boot();                                   // the engine installs its backends first
//   MixedOutput output;
//   App().Advance(2);
//   EXPECT_FALSE(MixedOutput::IsSilent(output.Next(0.5)));
//
// The disk driver writes a buffer every millisecond while it runs, so a second of sound
// comes in about 45 ms.

#include <SDL_audio.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/sdl_audio_backend.h"
#include "tests/common/environment_scope.h"

namespace Engine::Testing {

class MixedOutput {
 public:
  MixedOutput();
  ~MixedOutput();
  MixedOutput(const MixedOutput&) = delete;
  MixedOutput& operator=(const MixedOutput&) = delete;

  // The next `seconds` of the mix, interleaved 16-bit samples; fails the test when the
  // device has not delivered them within a minute.
  std::vector<std::int16_t> Next(double seconds);
  // How many samples `seconds` of the mix hold.
  std::size_t SamplesIn(double seconds) const;

  // Digital silence: every sample exactly 0.
  static bool IsSilent(const std::vector<std::int16_t>& samples);

 private:
  static void Capture(void* self, std::uint8_t* stream, int bytes);

  EnvironmentScope _driver{"SDL_AUDIODRIVER", "disk"};
  EnvironmentScope _file{"SDL_DISKAUDIOFILE", "/dev/null"};
  EnvironmentScope _delay{"SDL_DISKAUDIODELAY", "1"};
  std::shared_ptr<SdlAudioBackend> _backend;
  SDL_AudioDeviceID _device = 0;
  int _frequency = 0;
  int _channels = 0;

  std::mutex _mutex;
  std::condition_variable _filled;
  std::vector<std::int16_t> _captured;
  std::size_t _wanted = 0;
};

}  // namespace Engine::Testing
