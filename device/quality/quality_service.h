#pragma once

#include <memory>
#include <string>

#include "device/quality/i_quality_service.h"
#include "device/quality/quality_settings.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"
#include "platform/runtime_platform.h"

namespace Kivo::Services::Quality {

// A browser build starts from the settings' WebGL values (run in background, frame rate,
// level) instead of the others; what was stored wins on every platform.
class QualityService final : public ServiceBase, public IQualityService {
 public:
  explicit QualityService(Platform::RuntimePlatform platform = Platform::GetRuntimePlatform());

  void Inject() override;
  void SetSleepTimeout(std::int32_t sleepTimeout) override;
  void SetTargetFrameRate(std::int32_t targetFrameRate) override;
  void SetQualityLevel(QualityLevel qualityLevel, bool applyExpensiveChanges) override;

 protected:
  void Init() override;

 private:
  std::string KeyOf(const char* suffix) const { return _settings->PrefsKey + "_" + suffix; }
  std::int32_t LoadInt(const char* suffix, std::int32_t defaultValue);
  // An error line when the engine's levels disagree with QualityLevel's numbers.
  void CheckLevelOrder();
  bool DefaultRunInBackground() const;
  std::int32_t DefaultTargetFrameRate() const;
  QualityLevel DefaultQualityLevel() const;

  const std::string _sourceSettings = "Kivo/QualitySettings";
  const std::shared_ptr<const QualitySettings> _settings;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
  const bool _inBrowser;
};

}  // namespace Kivo::Services::Quality
