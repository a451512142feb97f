#pragma once

#include <string>

#include "ads_analytics/analytics/analytics_provider_settings.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// The Tenjin provider's part of AnalyticsSettings. Nothing reads the keys on this platform.
struct TenjinProviderSettings final : AnalyticsProviderSettings {
  static constexpr const char* NoKey = "ENTER_YOUR_API_KEY";

  bool AdRevenue = false;
  std::string GooglePlayKey = NoKey;
  std::string AppleStoreKey = NoKey;

  bool GetAdRevenue() const override { return AdRevenue; }

  ENGINE_FIELDS_WITH_BASE(AnalyticsProviderSettings, AdRevenue, GooglePlayKey, AppleStoreKey)
};

}  // namespace Kivo::Services::Analytics
