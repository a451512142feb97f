/*
 * Keeps a table of end times in place of sound, measured on the realtime clock.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/time/time.h"

namespace Engine {

AudioVoice NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
  if (!clip) return {};
  // Clears out finished voices first, so the table does not pile up between frames.
  Update();
  const AudioVoice voice{0, AudioVoice::NextSerial()};
  // A 2 second clip started at 10 ends at 12, and counts as over from exactly 12.
  _voices[voice.Serial] = {Time::GetRealtimeSinceStartup() + clip->GetLength(), loop};
  return voice;
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
  const auto found = _voices.find(voice.Serial);
  return found != _voices.end() && !IsOver(found->second);
}

void NullAudioBackend::Update() {
  std::erase_if(_voices, [this](const auto& entry) { return IsOver(entry.second); });
}

bool NullAudioBackend::IsOver(const Voice& voice) const {
  return !voice.Loop && Time::GetRealtimeSinceStartup() >= voice.EndsAt;
}

}  // namespace Engine
