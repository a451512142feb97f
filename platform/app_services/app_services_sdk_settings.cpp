/*
 * Loads the simulated SDK's settings, falling back to the defaults in code.
 */
#include "platform/app_services/app_services_sdk_settings.h"

#include "engine/resources/resources.h"
#include "platform/checked_setting.h"

namespace Platform::AppServices {

AppServicesSdkSettings AppServicesSdkSettings::Load() {
  const auto loaded = Engine::Resources::Load<AppServicesSdkSettings>(kPath);
  // A copy, so the correction below leaves the loaded asset as it was. CheckFrames of 0 or 601
  // becomes 3.
  AppServicesSdkSettings settings = loaded ? *loaded : AppServicesSdkSettings{};
  settings.CheckFrames =
      CheckedSetting(kPath, "CheckFrames", settings.CheckFrames, 1, 600, AppServicesSdkSettings{}.CheckFrames);
  return settings;
}

}  // namespace Platform::AppServices
