#pragma once

// The application-services SDK's default application, once its dependency check has
// found everything it needs. The check runs in the service's initialisation, so the
// services registered after it start once the check is done.

#include <memory>

#include "framework/services/i_service.h"
#include "platform/app_services/firebase_app.h"

namespace Kivo::Services::FirebaseApp {

class IFirebaseAppService : public virtual IKivoService {
 public:
  // Empty until the check has succeeded, and for good when it failed.
  virtual std::shared_ptr<const Platform::AppServices::FirebaseApp> Instance() const = 0;
};

}  // namespace Kivo::Services::FirebaseApp
