#pragma once

#include <cstdint>
#include <string>

#include "ads_analytics/analytics/analytics_provider_settings.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// The AppMetrica provider's part of AnalyticsSettings.
struct AppMetricaProviderSettings final : AnalyticsProviderSettings {
  // What ApiKey holds until a real key is configured.
  static constexpr const char* NoKey = "ENTER_YOUR_API_KEY";

  bool AdRevenue = false;
  std::string ApiKey = NoKey;
  bool CrashReporting = true;
  // In seconds.
  std::int32_t SessionTimeout = 10;
  bool LocationTracking = false;
  bool Logs = false;
  bool DataSendingEnabled = true;

  bool GetAdRevenue() const override { return AdRevenue; }

  ENGINE_FIELDS_WITH_BASE(AnalyticsProviderSettings, AdRevenue, ApiKey, CrashReporting, SessionTimeout,
                          LocationTracking, Logs, DataSendingEnabled)
};

}  // namespace Kivo::Services::Analytics
