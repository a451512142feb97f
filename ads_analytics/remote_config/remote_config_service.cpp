/*
 * Loads the settings at construction and, in Init, creates the one provider they select. The
 * provider shares ownership of the same settings object.
 */
#include "ads_analytics/remote_config/remote_config_service.h"

#include "ads_analytics/remote_config/custom_remote_config_provider.h"
#include "ads_analytics/remote_config/firebase_remote_config_provider.h"
#include "ads_analytics/remote_config/local_remote_config_provider.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::RemoteConfig {

// Relies on _sourceSettings being declared before _settings in the class, since the path must
// exist when the load runs.
RemoteConfigService::RemoteConfigService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<RemoteConfigSettings>(_sourceSettings)) {}

void RemoteConfigService::Init() {
  switch (_settings->RemoteConfigProvider) {
    case RemoteConfigProvider::Firebase:
      _remoteConfigProvider = std::make_unique<FirebaseRemoteConfigProvider>(_settings);
      break;
    case RemoteConfigProvider::Custom:
      _remoteConfigProvider = std::make_unique<CustomRemoteConfigProvider>(_settings);
      break;
    // Covers Local, which has no case of its own, as well as numbers outside the enum, such as 7,
    // so a provider exists after Init whatever the setting holds.
    default:
      _remoteConfigProvider = std::make_unique<LocalRemoteConfigProvider>(_settings);
      break;
  }
}

}  // namespace Kivo::Services::RemoteConfig
