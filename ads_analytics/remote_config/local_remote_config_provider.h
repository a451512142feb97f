/*
 * Passes the name "Local" to RemoteConfigProviderBase and adds nothing else; RemoteConfigService
 * falls back to this provider.
 */
#pragma once

#include <memory>

#include "ads_analytics/remote_config/remote_config_provider_base.h"

namespace Kivo::Services::RemoteConfig {

class LocalRemoteConfigProvider final : public RemoteConfigProviderBase {
 public:
  explicit LocalRemoteConfigProvider(std::shared_ptr<const RemoteConfigSettings> settings)
      : RemoteConfigProviderBase(std::move(settings), "Local") {}
};

}  // namespace Kivo::Services::RemoteConfig
