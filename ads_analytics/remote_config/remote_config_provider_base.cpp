/*
 * Stores the shared settings and writes the start line for the derived provider that is being
 * constructed.
 */
#include "ads_analytics/remote_config/remote_config_provider_base.h"

#include <string>

namespace Kivo::Services::RemoteConfig {

RemoteConfigProviderBase::RemoteConfigProviderBase(std::shared_ptr<const RemoteConfigSettings> settings,
                                                   std::string_view name)
    : _settings(std::move(settings)) {
  // Reads the flag through _settings because the parameter has been moved from; the pointer must
  // not be null.
  Debug(std::string(name) + " Remote Config Provider successfully initialized", _settings->Debug);
}

}  // namespace Kivo::Services::RemoteConfig
