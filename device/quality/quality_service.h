#pragma once

#include <memory>
#include <string>

#include "device/quality/i_quality_service.h"
#include "device/quality/quality_settings.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"

namespace Kivo::Services::Quality {

class QualityService final : public ServiceBase, public IQualityService {
 public:
  QualityService();

  void Inject() override;
  void SetSleepTimeout(std::int32_t sleepTimeout) override;
  void SetTargetFrameRate(std::int32_t targetFrameRate) override;
  void SetQualityLevel(QualityLevel qualityLevel, bool applyExpensiveChanges) override;

 protected:
  void Init() override;

 private:
  std::string KeyOf(const char* suffix) const { return _settings->PrefsKey + "_" + suffix; }
  std::int32_t LoadInt(const char* suffix, std::int32_t defaultValue);

  const std::string _sourceSettings = "Kivo/QualitySettings";
  const std::shared_ptr<const QualitySettings> _settings;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
};

}  // namespace Kivo::Services::Quality
