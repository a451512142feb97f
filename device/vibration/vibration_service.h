#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/vibration/i_vibration_service.h"
#include "device/vibration/vibration_settings.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"
#include "platform/android/java_bridge.h"

namespace Kivo::Services::Vibration {

class VibrationService final : public ServiceBase, public IVibrationService {
 public:
  static constexpr const char* VibrateAndroid = "vibrate";
  static constexpr const char* CancelAndroid = "cancel";

  VibrationService();

  void Inject() override;
  void Vibrate(VibrationType type) override;
  void Cancel() override;

 protected:
  // Reads the stored switch; on Android also finds the system vibrator.
  void Init() override;

 private:
  // The duration of the first entry of `type`; 0 when there is none.
  std::int64_t MillisecondsOf(VibrationType type) const;

  const std::string _sourceSettings = "Kivo/VibrationSettings";
  const std::shared_ptr<const VibrationSettings> _settings;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
  bool _isEnable = false;
  Platform::Android::JavaObject _enginePlayer;
  Platform::Android::JavaObject _currentActivity;
  Platform::Android::JavaObject _vibrator;
};

}  // namespace Kivo::Services::Vibration
