/*
 * Turns a vibration strength into a duration from the settings and passes it to Android's system
 * vibrator through the Java bridge. The constructor loads the settings, Inject fetches the
 * preferences, and Init reads the switch and finds the vibrator. Before Init, Vibrate and Cancel
 * return at once, because _isEnable starts false.
 */
#include "device/vibration/vibration_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/resources/resources_extensions.h"
#include "platform/android/android_player.h"
#include "platform/runtime_platform.h"

namespace Kivo::Services::Vibration {

namespace {

using Platform::Android::AndroidPlayer;
using Platform::Android::JavaBridge;

bool IsAndroid() { return Platform::GetRuntimePlatform() == Platform::RuntimePlatform::Android; }

}  // namespace

VibrationService::VibrationService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<VibrationSettings>(_sourceSettings)) {}

void VibrationService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

void VibrationService::Init() {
  // Without the preferences service (its lookup has said so) the default decides.
  _isEnable = _preferences ? _preferences->LoadBool(_settings->PrefsKey, _settings->IsEnableDefault)
                           : _settings->IsEnableDefault;
  // Elsewhere the three Java objects stay empty, which is why Vibrate and Cancel check the
  // platform again before using _vibrator.
  if (!IsAndroid()) return;
  auto& java = JavaBridge::Current();
  // Each lookup needs the one before it: the player class gives the current activity, and the
  // activity gives the "vibrator" system service.
  _enginePlayer = java.FindClass(AndroidPlayer::ClassName);
  _currentActivity = java.GetStaticObjectField(_enginePlayer, AndroidPlayer::CurrentActivityField);
  _vibrator = java.CallObjectMethod(_currentActivity, "getSystemService", {std::string("vibrator")});
}

void VibrationService::Vibrate(VibrationType type) {
  // The switch is read once, in Init, so a value stored later in the run does not change this
  // check.
  if (!_isEnable) return;
  // The duration is a 64-bit integer, the width of the long that Android's vibrate method takes.
  if (IsAndroid()) JavaBridge::Current().CallVoidMethod(_vibrator, VibrateAndroid, {MillisecondsOf(type)});
  Debug(fmt::format("Start vibration '{0}' on platform '{1}'", Engine::ToString(type), Platform::GetPlatformName()),
        _settings->Debug);
}

void VibrationService::Cancel() {
  if (!_isEnable) return;
  if (IsAndroid()) JavaBridge::Current().CallVoidMethod(_vibrator, CancelAndroid, {});
  Debug(fmt::format("Cancel vibration on platform '{0}'", Platform::GetPlatformName()), _settings->Debug);
}

std::int64_t VibrationService::MillisecondsOf(VibrationType type) const {
  const auto& list = _settings->VibrationData;
  // Matches on Type and not on position, so the order of the configured list matters only between
  // entries of the same strength.
  const auto found = std::find_if(list.begin(), list.end(), [type](const auto& data) { return data.Type == type; });
  return found != list.end() ? found->Milliseconds : 0;
}

}  // namespace Kivo::Services::Vibration
