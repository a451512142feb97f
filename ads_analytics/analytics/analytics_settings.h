#pragma once

#include <string>

#include "ads_analytics/analytics/app_metrica_provider_settings.h"
#include "ads_analytics/analytics/firebase_analytics_provider_settings.h"
#include "ads_analytics/analytics/tenjin_provider_settings.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Analytics {

// Loaded from "Kivo/AnalyticsSettings". A provider's record absent from the asset is one
// with every default.
struct AnalyticsSettings final : Engine::DataAsset, IKivoSettings {
  // Debug lines of the service and of every provider.
  bool Debug = false;
  // Warn when a first event is skipped because it was sent before.
  bool DebugCanceledEvents = false;
  // First part of every first-event key.
  std::string PrefsKey = "AnalyticsSettings";
  AppMetricaProviderSettings AppMetricaSettings;
  FirebaseAnalyticsProviderSettings FirebaseAnalyticsSettings;
  TenjinProviderSettings TenjinSettings;

  ENGINE_FIELDS(Debug, DebugCanceledEvents, PrefsKey, AppMetricaSettings, FirebaseAnalyticsSettings, TenjinSettings)
};

}  // namespace Kivo::Services::Analytics
