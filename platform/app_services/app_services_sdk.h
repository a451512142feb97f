#pragma once

// The door to the application-services SDK: an asynchronous check (that fixes what it
// can) of the dependencies the SDK needs, and the default application object. The
// check completes on the main thread, in a later frame. The installed SDK serves; until
// one is, the simulated SDK with its default settings does.
//
//   const auto status = co_await Platform::AppServices::AppServicesSdk::Current().CheckAndFixDependenciesAsync();
//   if (status == Platform::AppServices::DependencyStatus::Available) app = sdk.DefaultInstance();

#include <memory>

#include "engine/core/task.h"
#include "platform/app_services/dependency_status.h"
#include "platform/app_services/firebase_app.h"

namespace Platform::AppServices {

class AppServicesSdk {
 public:
  virtual ~AppServicesSdk() = default;

  virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual std::shared_ptr<const FirebaseApp> DefaultInstance() = 0;

  static AppServicesSdk& Current();
  // nullptr puts the default back.
  static void SetCurrent(std::shared_ptr<AppServicesSdk> sdk);
};

}  // namespace Platform::AppServices
