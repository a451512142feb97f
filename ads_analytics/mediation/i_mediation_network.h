#pragma once

// An ad network behind the mediation service. It answers readiness and takes show
// requests; everything it has to tell (loads, opens, closes, rewards, failures, paid
// impressions) it raises as AdsEvent and AdRevenueData signals on the event bus.

#include <string>

namespace Kivo::Services::Mediation {

class IMediationNetwork {
 public:
  virtual ~IMediationNetwork() = default;

  virtual bool BannerAdIsReady() const = 0;
  virtual bool InterstitialAdIsReady() const = 0;
  virtual bool RewardedAdIsReady() const = 0;
  // Lets go of the network's notifications; called once, when the service ends.
  virtual void Destroy() = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void ShowInterstitialAd(const std::string& placement) = 0;
  virtual void ShowRewardedAd(const std::string& placement) = 0;
};

}  // namespace Kivo::Services::Mediation
