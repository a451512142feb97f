#pragma once

#include <memory>
#include <string>

#include "ads_analytics/mediation/i_mediation_network.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "framework/event_bus/i_event_bus_service.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services::Mediation {

// A stand-alone test network: every format is always ready and a show only writes its
// line; a rewarded show completes before it returns. It never loads, fails, closes or
// reports an impression, so nothing is counted with it.
class FakeNetwork final : public NetKivo, public IMediationNetwork {
 public:
  explicit FakeNetwork(std::shared_ptr<const MediationSettings> settings);

  bool BannerAdIsReady() const override { return true; }
  bool InterstitialAdIsReady() const override { return true; }
  bool RewardedAdIsReady() const override { return true; }
  void Destroy() override {}
  void ShowBannerAd() override;
  void HideBannerAd() override;
  void ShowInterstitialAd(const std::string& placement) override;
  void ShowRewardedAd(const std::string& placement) override;

 private:
  std::shared_ptr<const MediationSettings> _settings;
  std::shared_ptr<EventBus::IEventBusService> _eventBus;
};

}  // namespace Kivo::Services::Mediation
