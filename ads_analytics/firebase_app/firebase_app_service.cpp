/*
 * Obtains the default Firebase application during service initialisation, waiting for the SDK's
 * dependency check and asking for the instance only when the result is Available.
 */
#include "ads_analytics/firebase_app/firebase_app_service.h"

#include <fmt/format.h>

#include "engine/core/task.h"
#include "framework/resources/resources_extensions.h"
#include "platform/app_services/app_services_sdk.h"

namespace Kivo::Services::FirebaseApp {

using Platform::AppServices::AppServicesSdk;
using Platform::AppServices::DependencyStatus;

// _sourceSettings is declared before _settings, so the path is already built when this initializer
// reads it.
FirebaseAppService::FirebaseAppService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<FirebaseAppSettings>(_sourceSettings)) {}

Engine::Task<> FirebaseAppService::InitAsync() {
  const DependencyStatus status = co_await AppServicesSdk::Current().CheckAndFixDependenciesAsync();
  if (status != DependencyStatus::Available) {
    Error(fmt::format("Could not resolve all Firebase dependencies: {0}", Engine::ToString(status)), true);
    // Initialisation ends normally here with _instance still empty, so users of Instance() must
    // expect null.
    co_return;
  }
  _instance = AppServicesSdk::Current().DefaultInstance();
  Debug("FirebaseApp successfully initialized", _settings->Debug);
}

}  // namespace Kivo::Services::FirebaseApp
