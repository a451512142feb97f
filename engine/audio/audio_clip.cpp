#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cstdint>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::size_t kOggPageHeader = 27;
constexpr std::string_view kVorbisMark = "\x01vorbis";

std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The granule position of the stream's last page: for Vorbis, the sample frames decoded
// by its end.
std::int64_t LastGranule(std::string_view file) {
  for (auto page = file.rfind("OggS"); page != std::string_view::npos; page = file.rfind("OggS", page - 1)) {
    if (page + kOggPageHeader <= file.size()) {
      const auto granule = static_cast<std::int64_t>(ReadLittleEndian(file, page + 6, 8));
      if (granule >= 0) return granule;
    }
    if (page == 0) break;
  }
  throw std::runtime_error("the Ogg stream has no page with a position");
}

}  // namespace

AudioClip::Info AudioClip::ReadWaveInfo(std::string_view file) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (SDL_LoadWAV_RW(stream, 1, &spec, &samples, &bytes) == nullptr) {
    throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
  }
  SDL_FreeWAV(samples);
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (spec.freq <= 0 || frameBytes <= 0) throw std::runtime_error("the WAV file has no sample rate or channels");
  return {static_cast<float>(static_cast<double>(bytes / frameBytes) / spec.freq), spec.freq, spec.channels};
}

AudioClip::Info AudioClip::ReadOggVorbisInfo(std::string_view file) {
  if (file.size() < kOggPageHeader || !file.starts_with("OggS")) throw std::runtime_error("not an Ogg stream");
  // The first page holds the identification header: type 1, "vorbis", version,
  // channels, sample rate.
  const std::size_t packet = kOggPageHeader + static_cast<unsigned char>(file[26]);
  if (file.size() < packet + 16 || file.substr(packet, kVorbisMark.size()) != kVorbisMark) {
    throw std::runtime_error("not an Ogg Vorbis stream");
  }
  const int channels = static_cast<unsigned char>(file[packet + 11]);
  const auto frequency = static_cast<int>(ReadLittleEndian(file, packet + 12, 4));
  if (channels <= 0 || frequency <= 0) throw std::runtime_error("the Vorbis header has no sample rate or channels");
  return {static_cast<float>(static_cast<double>(LastGranule(file)) / frequency), frequency, channels};
}

LoadedAsset AssetLoader<AudioClip>::Load(const AssetFile& file) {
  std::string bytes = ReadWholeFile(file.Path);
  const auto info =
      file.Path.extension() == ".ogg" ? AudioClip::ReadOggVorbisInfo(bytes) : AudioClip::ReadWaveInfo(bytes);
  return {std::make_shared<AudioClip>(std::move(bytes), info)};
}

}  // namespace Engine
