#pragma once

#include "ads_analytics/analytics/analytics_provider_settings.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// The Firebase Analytics provider's part of AnalyticsSettings.
struct FirebaseAnalyticsProviderSettings final : AnalyticsProviderSettings {
  bool AdRevenue = false;

  bool GetAdRevenue() const override { return AdRevenue; }

  ENGINE_FIELDS_WITH_BASE(AnalyticsProviderSettings, AdRevenue)
};

}  // namespace Kivo::Services::Analytics
