/*
 * Decodes clips into SDL2_mixer chunks and plays them on a fixed set of channels. Play finds or
 * makes the clip's chunk, takes an idle channel and records the voice's serial with the clip
 * there; later calls on a voice go through ChannelOf, which matches that serial. Channels own
 * their clips while the chunk cache holds them weakly, so Update can free a chunk once its clip is
 * gone.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/console/console.h"

namespace Engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;

// Opened off the main thread (see DeferredAudioBackend).
std::atomic<bool> s_deviceOpen = false;

// MIX_MAX_VOLUME is 128, so a gain of 0.5 becomes 64 and 0.8 becomes 102 (from 102.4). Gains
// outside 0 to 1 are clamped.
int ToMixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

std::string ClipLabel(const AudioClip& clip) {
  return clip.GetPath().empty() ? "an unnamed clip" : "'" + clip.GetPath() + "'";
}

}  // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error, int channels) {
  // The exchange tests and claims the flag in one step, so two threads cannot both go on to open
  // the device. Each failure below gives the claim back, which lets a later call try again.
  if (s_deviceOpen.exchange(true)) {
    error = "the SDL2_mixer device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    s_deviceOpen = false;
    return nullptr;
  }
  // Without the Ogg decoder only .ogg clips are lost; they say so when they play.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_deviceOpen = false;
    return nullptr;
  }
  Mix_AllocateChannels(channels);
  return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(channels));
}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback stops before the chunks are freed, as a channel must not read freed samples, and the
  // chunks go before the mixer that decoded them closes.
  Mix_HaltChannel(-1);
  _channels.clear();
  for (auto& [key, decoded] : _decoded) Mix_FreeChunk(decoded.Chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s_deviceOpen = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto found = _decoded.find(clip.get());
  // The raw pointer key alone does not prove identity, since a new clip can get the address of a
  // destroyed one; the weak pointer tells them apart.
  if (found != _decoded.end() && found->second.Clip.lock() == clip) return found->second.Chunk;
  // A gone clip whose address came back: its chunk plays nowhere (channels keep their
  // clips alive), so it can go.
  if (found != _decoded.end()) {
    Mix_FreeChunk(found->second.Chunk);
    _decoded.erase(found);
  }
  const auto& bytes = clip->GetEncoded();
  // The final 1 has the mixer close the stream itself, also when decoding fails.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (chunk == nullptr) {
    Console::LogError("Audio clip " + ClipLabel(*clip) + " cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  _decoded[clip.get()] = {clip, chunk};
  return chunk;
}

int SdlAudioBackend::FreeChannel() const {
  for (int channel = 0; channel < static_cast<int>(_channels.size()); ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  return -1;
}

AudioVoice SdlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) {
  if (!clip) return {};
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return {};
  const int channel = FreeChannel();
  if (channel < 0) {
    Console::LogWarning("Audio clip " + ClipLabel(*clip) + " not played: all channels are busy");
    return {};
  }
  // The volume is set first so that no sample plays at the channel's previous volume.
  Mix_Volume(channel, ToMixerVolume(gain));
  // The mixer counts extra repeats: -1 loops without end and 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Console::LogWarning("Audio clip " + ClipLabel(*clip) + " not played: " + Mix_GetError());
    return {};
  }
  const AudioVoice voice{channel, AudioVoice::NextSerial()};
  _channels[static_cast<std::size_t>(channel)] = {voice.Serial, clip};
  return voice;
}

// A channel is reused, so its number is not enough. If voice {3, serial 10} ended and channel 3
// now plays serial 15, the old handle gives -1 and cannot stop or change the newer sound.
int SdlAudioBackend::ChannelOf(AudioVoice voice) const {
  if (voice.IsNull() || voice.Channel < 0 || voice.Channel >= static_cast<int>(_channels.size())) return -1;
  const Channel& channel = _channels[static_cast<std::size_t>(voice.Channel)];
  return channel.Serial == voice.Serial && channel.Clip ? voice.Channel : -1;
}

void SdlAudioBackend::Stop(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  _channels[static_cast<std::size_t>(channel)].Clip.reset();
}

void SdlAudioBackend::SetGain(AudioVoice voice, float gain) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, ToMixerVolume(gain));
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::Update() {
  for (int index = 0; index < static_cast<int>(_channels.size()); ++index) {
    auto& channel = _channels[static_cast<std::size_t>(index)];
    // Finished channels let go of their clips first, so a clip held by nothing else has its chunk
    // freed by the sweep below in the same frame.
    if (channel.Clip && Mix_Playing(index) == 0) channel.Clip.reset();
  }
  std::erase_if(_decoded, [](auto& entry) {
    if (!entry.second.Clip.expired()) return false;
    Mix_FreeChunk(entry.second.Chunk);
    return true;
  });
}

}  // namespace Engine
