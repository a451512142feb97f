#pragma once

// The door to the ad-mediation SDK. The installed SDK builds mediation managers with its
// default builder, configured by the SDK's own settings (application, formats). Until
// an SDK is installed the unavailable one serves: its managers never have an ad. The
// game installs the simulated SDK (SimulatedAdSdk::Install); tests may install fakes.
//
//   std::shared_ptr<Platform::Ads::IMediationManager> manager = Platform::Ads::AdSdk::Current().BuildManager();

#include <memory>

#include "platform/ads/mediation_manager.h"

namespace Platform::Ads {

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual std::shared_ptr<IMediationManager> BuildManager() = 0;

  // The installed SDK: the unavailable one unless another was installed.
  static AdSdk& Current();
  // nullptr puts the unavailable SDK back.
  static void SetCurrent(std::shared_ptr<AdSdk> sdk);
};

}  // namespace Platform::Ads
