#pragma once

// A sound read from a .wav or an Ogg Vorbis .ogg file. The clip keeps the file's bytes
// and what its header says; an audio backend decodes them when the clip first plays,
// so headless runs load clips (and know their length) without any audio device.
//
//   auto explosion = Engine::Resources::Load<Engine::AudioClip>("Sounds/Explosion");
//   explosion->GetLength();   // seconds

#include <array>
#include <string>
#include <string_view>

#include "engine/resources/asset_loader.h"

namespace Engine {

class AudioClip final : public Asset {
 public:
  struct Info {
    float Length = 0.0f;  // seconds
    int Frequency = 0;    // sample frames per second
    int Channels = 0;
  };

  AudioClip(std::string encoded, Info info) : _encoded(std::move(encoded)), _info(info) {}

  float GetLength() const { return _info.Length; }
  int GetFrequency() const { return _info.Frequency; }
  int GetChannels() const { return _info.Channels; }
  // The file as read, for the backend to decode.
  const std::string& GetEncoded() const { return _encoded; }

  // What the file's header says; throws std::runtime_error for a file that is not a
  // readable sound of that kind.
  static Info ReadWaveInfo(std::string_view file);
  static Info ReadOggVorbisInfo(std::string_view file);

 private:
  std::string _encoded;
  Info _info;
};

template <>
struct AssetLoader<AudioClip> {
  static constexpr std::array<std::string_view, 2> Extensions{".wav", ".ogg"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
