/*
 * Differs from its base only in the name "Firebase" in the start line; it makes no call to a
 * Firebase SDK.
 */
#pragma once

#include <memory>

#include "ads_analytics/remote_config/remote_config_provider_base.h"

namespace Kivo::Services::RemoteConfig {

class FirebaseRemoteConfigProvider final : public RemoteConfigProviderBase {
 public:
  explicit FirebaseRemoteConfigProvider(std::shared_ptr<const RemoteConfigSettings> settings)
      : RemoteConfigProviderBase(std::move(settings), "Firebase") {}
};

}  // namespace Kivo::Services::RemoteConfig
