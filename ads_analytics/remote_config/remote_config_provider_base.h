#pragma once

#include <memory>
#include <string_view>

#include "ads_analytics/remote_config/i_remote_config_provider.h"
#include "ads_analytics/remote_config/remote_config_settings.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services::RemoteConfig {

// Keeps the settings and says, when Debug is set, which provider has started:
// "<name> Remote Config Provider successfully initialized".
class RemoteConfigProviderBase : public NetKivo, public IRemoteConfigProvider {
 protected:
  RemoteConfigProviderBase(std::shared_ptr<const RemoteConfigSettings> settings, std::string_view name);

  const std::shared_ptr<const RemoteConfigSettings> _settings;
};

}  // namespace Kivo::Services::RemoteConfig
