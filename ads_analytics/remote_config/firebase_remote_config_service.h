/*
 * Wraps a default configuration record supplied by the caller and loads the service's own settings
 * at construction.
 */
#pragma once

#include <memory>
#include <string>

#include "ads_analytics/remote_config/firebase_remote_config_settings.h"
#include "ads_analytics/remote_config/i_firebase_remote_config_service.h"
#include "framework/resources/resources_extensions.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::RemoteConfig {

// Hands out the configuration it was given; nothing is fetched.
template <class TConfigData>
class FirebaseRemoteConfigService final : public ServiceBase, public IFirebaseRemoteConfigService<TConfigData> {
 public:
  explicit FirebaseRemoteConfigService(TConfigData configDataDefault)
      : _settings(Extensions::ResourcesExtensions::LoadSettings<FirebaseRemoteConfigSettings>(_sourceSettings)),
        _configDataDefault(std::move(configDataDefault)) {}

  // The reference points into the service, so it is valid only as long as the service lives. The
  // record is const and stays the same throughout.
  const TConfigData& GetConfigData() const override { return _configDataDefault; }

 private:
  // Must stay declared above _settings: members are initialized in declaration order, and loading
  // _settings reads this path.
  const std::string _sourceSettings = "Kivo/FirebaseRemoteConfigSettings";
  const std::shared_ptr<const FirebaseRemoteConfigSettings> _settings;
  const TConfigData _configDataDefault;
};

}  // namespace Kivo::Services::RemoteConfig
