/*
 * Supplies the name "Custom" to RemoteConfigProviderBase, which keeps the settings and writes the
 * start line; there is no further behavior.
 */
#pragma once

#include <memory>

#include "ads_analytics/remote_config/remote_config_provider_base.h"

namespace Kivo::Services::RemoteConfig {

class CustomRemoteConfigProvider final : public RemoteConfigProviderBase {
 public:
  explicit CustomRemoteConfigProvider(std::shared_ptr<const RemoteConfigSettings> settings)
      : RemoteConfigProviderBase(std::move(settings), "Custom") {}
};

}  // namespace Kivo::Services::RemoteConfig
