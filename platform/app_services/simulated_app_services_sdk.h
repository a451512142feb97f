#pragma once

// The application-services SDK as this platform plays it: the dependency check waits a
// few frames, as the real one waits for the platform's answer, then reports the status
// its settings name (Available unless told otherwise).
//
//   Platform::AppServices::SimulatedAppServicesSdk::Install(application);

#include <memory>

#include "engine/core/engine_module.h"
#include "engine/core/task.h"
#include "platform/app_services/app_services_sdk.h"
#include "platform/app_services/app_services_sdk_settings.h"

namespace Platform::AppServices {

class SimulatedAppServicesSdk final : public AppServicesSdk {
 public:
  // Makes it AppServicesSdk::Current(), with AppServicesSdkSettings::Load(), until the
  // application ends.
  static std::shared_ptr<SimulatedAppServicesSdk> Install(Engine::IModuleHost& host);

  explicit SimulatedAppServicesSdk(AppServicesSdkSettings settings = {});

  Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  std::shared_ptr<const FirebaseApp> DefaultInstance() override { return _app; }

 private:
  AppServicesSdkSettings _settings;
  std::shared_ptr<const FirebaseApp> _app;
};

}  // namespace Platform::AppServices
