#pragma once

// How the simulated application-services SDK behaves:
// resources/Platform/AppServicesSdkSettings.json, with these defaults. A test (or a
// developer) makes the dependency check fail by naming another status.

#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "platform/app_services/dependency_status.h"

namespace Platform::AppServices {

struct AppServicesSdkSettings final : Engine::DataAsset {
  static constexpr std::string_view kPath = "Platform/AppServicesSdkSettings";

  // What the dependency check reports, and after how many frames.
  DependencyStatus Status = DependencyStatus::Available;
  int CheckFrames = 3;
  // The project the default application object belongs to.
  std::string ProjectId = "kivo-local";
  std::string AppId = "1:000000000000:android:0000000000000000";

  ENGINE_FIELDS(Status, CheckFrames, ProjectId, AppId)

  // The asset at kPath with its values checked; the defaults when there is none.
  static AppServicesSdkSettings Load();
};

}  // namespace Platform::AppServices
