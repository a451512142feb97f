#pragma once

#include <memory>
#include <string>

#include "ads_analytics/remote_config/i_remote_config_provider.h"
#include "ads_analytics/remote_config/i_remote_config_service.h"
#include "ads_analytics/remote_config/remote_config_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::RemoteConfig {

class RemoteConfigService final : public ServiceBase, public IRemoteConfigService {
 public:
  RemoteConfigService();

  // The provider in force; empty before Init.
  const IRemoteConfigProvider* GetProvider() const { return _remoteConfigProvider.get(); }

 protected:
  // Creates the provider the settings name; Local for any value it does not know.
  void Init() override;

 private:
  const std::string _sourceSettings = "Kivo/RemoteConfigSettings";
  const std::shared_ptr<const RemoteConfigSettings> _settings;
  std::unique_ptr<IRemoteConfigProvider> _remoteConfigProvider;
};

}  // namespace Kivo::Services::RemoteConfig
