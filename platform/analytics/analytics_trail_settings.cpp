/*
 * Loads the trail limits, falling back to the defaults, and passes each through a range check
 * before use.
 */
#include "platform/analytics/analytics_trail_settings.h"

#include "engine/resources/resources.h"
#include "platform/checked_setting.h"

namespace Platform::Analytics {

AnalyticsTrailSettings AnalyticsTrailSettings::Load() {
  const auto loaded = Engine::Resources::Load<AnalyticsTrailSettings>(kPath);
  // This is a copy, so the checks below leave the loaded asset unchanged.
  AnalyticsTrailSettings settings = loaded ? *loaded : AnalyticsTrailSettings{};
  const AnalyticsTrailSettings defaults;
  // The range runs from 1024 bytes to 2^30, which is 1073741824.
  settings.MaxFileBytes = CheckedSetting<std::int64_t>(kPath, "MaxFileBytes", settings.MaxFileBytes, 1024,
                                                       std::int64_t{1} << 30, defaults.MaxFileBytes);
  settings.KeepFiles = CheckedSetting(kPath, "KeepFiles", settings.KeepFiles, 1, 100, defaults.KeepFiles);
  return settings;
}

}  // namespace Platform::Analytics
