#pragma once

// The game's remote configuration record. Only the game knows the record's type, so the
// framework's bootstrap cannot create the service; the game's bootstrap registers it:
//
//   void RegisterFirebaseRemoteConfigService() override {
//     RegisterService<IFirebaseRemoteConfigService<GameConfig>>(
//         std::make_shared<FirebaseRemoteConfigService<GameConfig>>(GameConfig{}));
//   }

#include "framework/services/i_service.h"

namespace Kivo::Services::RemoteConfig {

template <class TConfigData>
class IFirebaseRemoteConfigService : public virtual IKivoService {
 public:
  virtual const TConfigData& GetConfigData() const = 0;
};

}  // namespace Kivo::Services::RemoteConfig
