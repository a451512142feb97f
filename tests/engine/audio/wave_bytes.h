#pragma once

// A 16-bit PCM WAV file of silence, as bytes, for tests that need a sound of a known
// length.

#include <cstdint>
#include <string>

namespace Engine::Testing {

inline std::string WaveBytes(std::uint32_t frames, std::uint32_t rate = 22050, std::uint16_t channels = 1) {
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const std::uint32_t dataBytes = frames * channels * 2;
  bytes += "RIFF";
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2u, 2);
  put(16, 2);
  bytes += "data";
  put(dataBytes, 4);
  bytes.append(dataBytes, '\0');
  return bytes;
}

}  // namespace Engine::Testing
