/*
 * Builds small WAV and Ogg files in memory, writes them as resources and checks the length, rate
 * and channel count of the clips loaded from them. One test calls the WAV header reader directly
 * and holds it against SDL's own loader, and another points the resource root at the source tree
 * to load real sounds. The last feeds in damaged bytes and expects both a null clip and a logged
 * line that gives the path and the reason.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/audio/wave_bytes.h"

namespace Engine::Testing {
namespace {

// One Ogg page carrying one packet; enough of the format for the header reader.
std::string OggPage(std::int64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page.push_back('\0');  // version
  page.push_back('\0');  // header type
  // The granule is stored low byte first: 96000 is 0x17700 and becomes 00 77 01 and five zero
  // bytes. A granule of -1 becomes eight ff bytes, which Ogg uses for a page on which no packet
  // ends.
  for (int i = 0; i < 8; ++i)
    page.push_back(static_cast<char>((static_cast<std::uint64_t>(granule) >> (8 * i)) & 0xff));
  page.append(12, '\0');  // serial, sequence, checksum
  page.push_back(1);      // one segment
  // The packet's length has to fit this one segment byte, and 255 would mean that the packet goes
  // on, so packets must stay below 255 bytes.
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

std::string VorbisIdentification(int channels, std::uint32_t rate) {
  std::string packet = "\x01vorbis";
  packet.append(4, '\0');  // version
  packet.push_back(static_cast<char>(channels));
  for (int i = 0; i < 4; ++i) packet.push_back(static_cast<char>((rate >> (8 * i)) & 0xff));
  packet.append(13, '\0');  // bitrates, block sizes, framing
  return packet;
}

class AudioClipTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
};

TEST_F(AudioClipTest, AWaveClipKnowsItsLengthRateAndChannels) {
  // Length is frames over rate, whatever the channel count: 11025 / 22050 is 0.5 s and 66150 /
  // 44100 is 1.5 s.
  WriteResource("Sounds/Half.wav", WaveBytes(11025, 22050, 1));
  WriteResource("Sounds/Stereo.wav", WaveBytes(66150, 44100, 2));
  auto half = Resources::Load<AudioClip>("Sounds/Half");
  auto stereo = Resources::Load<AudioClip>("Sounds/Stereo");
  ASSERT_NE(half, nullptr);
  ASSERT_NE(stereo, nullptr);
  EXPECT_FLOAT_EQ(half->GetLength(), 0.5f);
  EXPECT_EQ(half->GetFrequency(), 22050);
  EXPECT_EQ(half->GetChannels(), 1);
  EXPECT_EQ(half->GetName(), "Half");
  EXPECT_FLOAT_EQ(stereo->GetLength(), 1.5f);
  EXPECT_EQ(stereo->GetChannels(), 2);
}

TEST_F(AudioClipTest, AnOggVorbisClipTakesItsLengthFromTheLastPage) {
  // The last granule counts the frames of the whole stream, so 144000 / 48000 gives 3 s. Stopping
  // at the page before it would give 2 s.
  WriteResource("Sounds/Theme.ogg", OggPage(0, VorbisIdentification(2, 48000)) + OggPage(-1, "comment") +
                                        OggPage(96000, "audio") + OggPage(144000, "more audio"));
  auto theme = Resources::Load<AudioClip>("Sounds/Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FLOAT_EQ(theme->GetLength(), 3.0f);
  EXPECT_EQ(theme->GetFrequency(), 48000);
  EXPECT_EQ(theme->GetChannels(), 2);
}

// Headless runs read a plain WAV file's header without SDL: what they read must be what
// SDL reads, and what they do not read is left to SDL.
TEST_F(AudioClipTest, AWaveFilesHeaderGivesTheLengthSdlGives) {
  const std::string wave = WaveBytes(5000, 22050, 2);
  // An odd-sized chunk before the samples is padded to an even length.
  const std::string listed = wave.substr(0, 12) + std::string("LIST\x03\0\0\0abc\0", 12) + wave.substr(12);
  // A-law, which only SDL reads: tag 6, one byte a sample.
  std::string alaw = wave;
  // In the 44-byte header that WaveBytes writes, the format tag sits at byte 20, the frame size at
  // 32 and the bits per sample at 34.
  alaw[20] = 6;
  alaw[28] = static_cast<char>(44100 & 0xff);
  alaw[29] = static_cast<char>(44100 >> 8);
  // Two channels of one byte make a two-byte frame, so the same 20000 data bytes now hold 10000
  // frames instead of 5000.
  alaw[32] = 2;
  alaw[34] = 8;
  // The data chunk still claims 20000 bytes but only 18999 are left, which is not a whole number
  // of four-byte frames.
  const std::string cut = wave.substr(0, wave.size() - 1001);
  for (const std::string& file : {wave, listed, alaw, cut}) {
    SCOPED_TRACE(file.size());
    SDL_AudioSpec loaded{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the memory stream itself, also when loading fails. The stream reads
    // straight from the string, which therefore has to live through the call.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &loaded, &samples, &bytes),
              nullptr)
        << SDL_GetError();
    SDL_FreeWAV(samples);
    // SDL expands A-law to wider samples, so the frame size comes from the loaded format and not
    // from the file. The division is between integers and drops a partial frame.
    const double frames = bytes / (SDL_AUDIO_BITSIZE(loaded.format) / 8 * loaded.channels);
    const AudioClip::Info info = AudioClip::ReadWaveInfo(file);
    EXPECT_FLOAT_EQ(info.Length, static_cast<float>(frames / loaded.freq));
    EXPECT_EQ(info.Frequency, loaded.freq);
    EXPECT_EQ(info.Channels, loaded.channels);
  }
}

TEST_F(AudioClipTest, TheGamesSoundsLoad) {
  Resources::SetRoot(std::filesystem::path(KIVO_SOURCE_DIR) / "resources");
  struct Case {
    const char* Path;
    float Length;
  };
  for (const auto& [path, length] : {Case{"Sounds/Throw", 0.35f}, Case{"Sounds/Explosion", 1.0f},
                                     Case{"Sounds/Click", 0.04f}, Case{"Sounds/MusicLoop", 8.0f}}) {
    auto clip = Resources::Load<AudioClip>(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_NEAR(clip->GetLength(), length, 1e-3f) << path;
  }
}

TEST_F(AudioClipTest, DamagedFilesAreReportedAndGiveNoClip) {
  // Cutting this file at 30 bytes ends it inside the format chunk, which runs from byte 20 to 35.
  const std::string wave = WaveBytes(1000);
  struct Case {
    const char* File;
    std::string Bytes;
    const char* Error;
  };
  const Case cases[] = {
      {"Sounds/Text.wav", "definitely not a sound", "not a readable WAV file"},
      {"Sounds/Cut.wav", wave.substr(0, 30), "not a readable WAV file"},
      {"Sounds/Opus.ogg", OggPage(0, "OpusHead\x01\x02"), "not an Ogg Vorbis stream"},
      {"Sounds/Empty.ogg", "", "not an Ogg stream"},
  };
  for (const auto& [file, bytes, error] : cases) {
    WriteResource(file, bytes);
    std::string path = file;
    // Resources are loaded by a path without extension, so "Sounds/Text.wav" is asked for as
    // "Sounds/Text". Each file name in the table needs a dot for this.
    path.resize(path.rfind('.'));
    EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << file;
    EXPECT_TRUE(Captured().Contains("'" + path + "' could not be read: " + error)) << file;
  }
}

}  // namespace
}  // namespace Engine::Testing
