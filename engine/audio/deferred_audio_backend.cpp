/*
 * Hands out voices at once while the device opens in the background, and later sends each call to
 * whichever backend holds the voice. Before the device is there, Play goes to the null backend and
 * looping voices are noted in _loops. Update or WaitForDevice takes the finished open once, and
 * TakeOutcome restarts the noted loops on the device. Callers keep their first handle throughout,
 * as Route translates it.
 */
#include "engine/audio/deferred_audio_backend.h"

#include <chrono>
#include <utility>

#include "engine/audio/null_audio_backend.h"
#include "engine/console/console.h"

namespace Engine {

namespace {

// A browser build has no threads (an async start would wait forever for one): there the
// device opens at the first frame, on the page's own thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kOpenOn = std::launch::deferred;
#else
constexpr std::launch kOpenOn = std::launch::async;
#endif

}  // namespace

DeferredAudioBackend::DeferredAudioBackend(Opener open)
    : _opening(std::async(kOpenOn,
                          [open = std::move(open)] {
                            Opened opened;
                            opened.Device = open(opened.Error);
                            return opened;
                          })),
      _unheard(std::make_shared<NullAudioBackend>()) {}

DeferredAudioBackend::~DeferredAudioBackend() {
  // (One deferred and never taken is not run now.)
  if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) _opening.wait();
}

std::string_view DeferredAudioBackend::GetName() const { return (_device ? _device : _unheard)->GetName(); }

AudioVoice DeferredAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) {
  if (_device) return _device->Play(clip, gain, loop);
  const AudioVoice voice = _unheard->Play(clip, gain, loop);
  if (voice.IsNull()) return voice;
  _lastUnheard = voice.Serial;
  if (loop) _loops[voice.Serial] = {voice, clip, gain};
  return voice;
}

// Carried loops are looked up first, because their serials also lie in the unheard range. Say
// voices 1 to 5 began unheard and loop 3 was carried over as 6: voice 3 goes to the device as 6,
// voice 4 stays on the null backend, and a new voice 7 goes to the device as it is.
std::pair<IAudioBackend*, AudioVoice> DeferredAudioBackend::Route(AudioVoice voice) const {
  if (const auto carried = _carried.find(voice.Serial); carried != _carried.end()) {
    return {_device.get(), carried->second};
  }
  if (!_device || voice.Serial <= _lastUnheard) return {_unheard.get(), voice};
  return {_device.get(), voice};
}

void DeferredAudioBackend::Stop(AudioVoice voice) {
  const auto [backend, routed] = Route(voice);
  backend->Stop(routed);
  // Both entries go after routing: without its _carried entry, a carried serial would lead to the
  // null backend and the device would play on.
  _loops.erase(voice.Serial);
  _carried.erase(voice.Serial);
}

void DeferredAudioBackend::SetGain(AudioVoice voice, float gain) {
  // Remembers the latest gain, so that a loop carried over starts on the device at it.
  if (const auto loop = _loops.find(voice.Serial); loop != _loops.end()) loop->second.Gain = gain;
  const auto [backend, routed] = Route(voice);
  backend->SetGain(routed, gain);
}

bool DeferredAudioBackend::IsPlaying(AudioVoice voice) const {
  const auto [backend, routed] = Route(voice);
  return backend->IsPlaying(routed);
}

void DeferredAudioBackend::Update() {
  // A deferred open (no threads) is never "ready": it runs when taken.
  if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) TakeOutcome();
  _unheard->Update();
  if (_device) _device->Update();
}

void DeferredAudioBackend::WaitForDevice() {
  if (_opening.valid()) TakeOutcome();
}

void DeferredAudioBackend::TakeOutcome() {
  // Taking the result leaves _opening invalid, which keeps Update and WaitForDevice from coming
  // here again.
  Opened opened = _opening.get();
  if (!opened.Device) {
    Console::LogWarning("Audio: no audio device (" + opened.Error + "); sound is off");
    _loops.clear();
    return;
  }
  _device = std::move(opened.Device);
  for (const auto& [serial, loop] : _loops) {
    if (!_unheard->IsPlaying(loop.Voice)) continue;
    _unheard->Stop(loop.Voice);
    const AudioVoice carried = _device->Play(loop.Clip, loop.Gain, true);
    if (!carried.IsNull()) _carried[serial] = carried;
  }
  _loops.clear();
}

}  // namespace Engine
