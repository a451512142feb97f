#pragma once

// An audio backend that plays nothing and keeps every call, for tests. A voice plays
// until it is stopped or the test says the clip ran out.
//
//   auto audio = std::make_shared<RecordingAudioBackend>();
//   Engine::IAudioBackend::SetCurrent(audio);

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace Engine::Testing {

class RecordingAudioBackend final : public IAudioBackend {
 public:
  enum class Kind { Play, Stop, SetGain };
  struct Call {
    Kind What;
    std::uint32_t Serial;
    std::string Clip;  // resource path, for Play
    float Gain = 0.0f;
    bool Loop = false;
  };

  std::string_view GetName() const override { return "recording"; }
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override {
    const AudioVoice voice{0, AudioVoice::NextSerial()};
    _calls.push_back({Kind::Play, voice.Serial, clip ? clip->GetPath() : "", gain, loop});
    _playing.push_back(voice.Serial);
    return voice;
  }
  void Stop(AudioVoice voice) override {
    _calls.push_back({Kind::Stop, voice.Serial, "", 0.0f, false});
    std::erase(_playing, voice.Serial);
  }
  void SetGain(AudioVoice voice, float gain) override {
    _calls.push_back({Kind::SetGain, voice.Serial, "", gain, false});
  }
  bool IsPlaying(AudioVoice voice) const override {
    return std::find(_playing.begin(), _playing.end(), voice.Serial) != _playing.end();
  }

  // Every voice ends as if its clip had run out.
  void FinishAll() { _playing.clear(); }
  const std::vector<Call>& Calls() const { return _calls; }
  std::vector<Call> Calls(Kind kind) const {
    std::vector<Call> matching;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(matching),
                 [kind](const Call& c) { return c.What == kind; });
    return matching;
  }
  std::size_t PlayingCount() const { return _playing.size(); }

 private:
  std::vector<Call> _calls;
  std::vector<std::uint32_t> _playing;
};

}  // namespace Engine::Testing
