#pragma once

namespace Kivo::Services::RemoteConfig {

// One source of remote configuration; none of them fetches anything yet.
class IRemoteConfigProvider {
 public:
  virtual ~IRemoteConfigProvider() = default;
};

}  // namespace Kivo::Services::RemoteConfig
