#pragma once

#include <memory>
#include <string>

#include "ads_analytics/mediation/i_mediation_network.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services::Mediation {

// The network of a build without an ad SDK: nothing is ever ready, and every request
// only says that it is not supported here.
class WebNetwork final : public NetKivo, public IMediationNetwork {
 public:
  explicit WebNetwork(std::shared_ptr<const MediationSettings> settings) : _settings(std::move(settings)) {}

  bool BannerAdIsReady() const override { return false; }
  bool InterstitialAdIsReady() const override { return false; }
  bool RewardedAdIsReady() const override { return false; }
  void Destroy() override { NotSupported(); }
  void ShowBannerAd() override { NotSupported(); }
  void HideBannerAd() override { NotSupported(); }
  void ShowInterstitialAd(const std::string&) override { NotSupported(); }
  void ShowRewardedAd(const std::string&) override { NotSupported(); }

 private:
  void NotSupported();

  std::shared_ptr<const MediationSettings> _settings;
};

}  // namespace Kivo::Services::Mediation
