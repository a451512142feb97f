#pragma once

#include <memory>
#include <string>

#include "ads_analytics/firebase_app/firebase_app_settings.h"
#include "ads_analytics/firebase_app/i_firebase_app_service.h"
#include "engine/core/task.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::FirebaseApp {

class FirebaseAppService final : public ServiceBase, public IFirebaseAppService {
 public:
  FirebaseAppService();

  // Checks (and fixes where it can) the SDK's dependencies, without blocking the frame.
  // An error the SDK raises ends the initialisation with it.
  Engine::Task<> InitAsync() override;
  std::shared_ptr<const Platform::AppServices::FirebaseApp> Instance() const override { return _instance; }

 private:
  const std::string _sourceSettings = "Kivo/FirebaseAppSettings";
  const std::shared_ptr<const FirebaseAppSettings> _settings;
  std::shared_ptr<const Platform::AppServices::FirebaseApp> _instance;
};

}  // namespace Kivo::Services::FirebaseApp
