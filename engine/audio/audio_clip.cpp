/*
 * Works out a sound's length, sample rate and channel count, and keeps the encoded bytes in the
 * clip. Load picks the reader by file extension. A WAV is first read straight from its chunks and
 * goes to SDL only if that gives no answer; an Ogg Vorbis file takes its format from the first
 * page and its length from the last usable one. Unreadable input ends in a std::runtime_error.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::size_t kOggPageHeader = 27;
constexpr std::string_view kVorbisMark = "\x01vorbis";

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 (hex) gives 0xAC44, or
// 44100. The caller must make sure that `count` bytes exist from `at`.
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
      // A position of -1 marks a page on which no packet ends, so the search goes on to the page
      // before.
      if (granule >= 0) return granule;
    }
    // At 0, page - 1 would wrap round to npos and rfind would start again from the end of the
    // file.
    if (page == 0) break;
  }
  throw std::runtime_error("the Ogg stream has no page with a position");
}

// A plain PCM or float WAV file, its chunks whole: the length is in its header, and
// reading it there spares a headless run SDL. Anything else is left to SDL.
std::optional<AudioClip::Info> PlainWaveInfo(std::string_view file) {
  constexpr std::size_t kChunkHeader = 8;
  if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<AudioClip::Info> format;
  std::uint64_t blockBytes = 0;
  for (std::size_t at = 12; at + kChunkHeader <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const std::uint64_t size = ReadLittleEndian(file, at + 4, 4);
    // The loop condition keeps this subtraction from going below zero.
    if (size > file.size() - at - kChunkHeader) return std::nullopt;
    const std::size_t body = at + kChunkHeader;
    if (id == "fmt " && size >= 16) {
      const auto tag = ReadLittleEndian(file, body, 2);
      const auto channels = static_cast<int>(ReadLittleEndian(file, body + 2, 2));
      const auto frequency = static_cast<int>(ReadLittleEndian(file, body + 4, 4));
      // Bytes of one sample frame, all channels together; zero is refused below because the data
      // size is divided by it.
      blockBytes = ReadLittleEndian(file, body + 12, 2);
      const bool plain = tag == 1 || tag == 3;
      if (!plain || channels <= 0 || frequency <= 0 || blockBytes == 0) return std::nullopt;
      format = AudioClip::Info{0.0f, frequency, channels};
    } else if (id == "data") {
      if (!format) return std::nullopt;
      // 176400 data bytes in blocks of 4 are 44100 frames, which is 1 second at 44100 Hz. The
      // integer division drops an incomplete last frame.
      format->Length = static_cast<float>(static_cast<double>(size / blockBytes) / format->Frequency);
      return format;
    }
    // Chunks are padded to an even size: one of 5 bytes takes up 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

AudioClip::Info AudioClip::ReadWaveInfo(std::string_view file) {
  if (const auto plain = PlainWaveInfo(file)) return *plain;
  SDL_AudioSpec wave{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The 1 hands the stream to SDL to close, on failure as well.
  if (SDL_LoadWAV_RW(stream, 1, &wave, &samples, &bytes) == nullptr) {
    throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
  }
  // Only the decoded byte count is needed, and freeing here comes before the throw below.
  SDL_FreeWAV(samples);
  const int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
  if (wave.freq <= 0 || frameBytes <= 0) throw std::runtime_error("the WAV file has no sample rate or channels");
  return {static_cast<float>(static_cast<double>(bytes / frameBytes) / wave.freq), wave.freq, wave.channels};
}

AudioClip::Info AudioClip::ReadOggVorbisInfo(std::string_view file) {
  if (file.size() < kOggPageHeader || !file.starts_with("OggS")) throw std::runtime_error("not an Ogg stream");
  // The first page holds the identification header: type 1, "vorbis", version,
  // channels, sample rate.
  const std::size_t packet = kOggPageHeader + static_cast<unsigned char>(file[26]);
  // The rate is the last field read and ends at packet + 16, so this check covers all the header
  // reads below.
  if (file.size() < packet + 16 || file.substr(packet, kVorbisMark.size()) != kVorbisMark) {
    throw std::runtime_error("not an Ogg Vorbis stream");
  }
  // The 7-byte mark and a 4-byte version come before the channel count.
  const int channels = static_cast<unsigned char>(file[packet + 11]);
  const auto frequency = static_cast<int>(ReadLittleEndian(file, packet + 12, 4));
  if (channels <= 0 || frequency <= 0) throw std::runtime_error("the Vorbis header has no sample rate or channels");
  return {static_cast<float>(static_cast<double>(LastGranule(file)) / frequency), frequency, channels};
}

LoadedAsset AssetLoader<AudioClip>::Load(const AssetFile& file) {
  std::string bytes = ReadWholeFile(file.Path);
  const auto info =
      file.Path.extension() == ".ogg" ? AudioClip::ReadOggVorbisInfo(bytes) : AudioClip::ReadWaveInfo(bytes);
  // The bytes can be moved because info holds plain numbers, not views into them.
  return {std::make_shared<AudioClip>(std::move(bytes), info)};
}

}  // namespace Engine
