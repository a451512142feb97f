#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads_analytics/mediation/ad_revenue_data.h"
#include "ads_analytics/mediation/ads_event.h"
#include "ads_analytics/mediation/i_mediation_network.h"
#include "ads_analytics/mediation/i_mediation_service.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "framework/event_bus/i_event_bus_service.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"

namespace Kivo::Services::Mediation {

// Advertising over the network the settings choose (the ad SDK for CAS, the test network
// otherwise). Turns the network's ad events into its own events and the callers'
// callbacks, and counts paid impressions per format under PrefsKey + "_bannerAdCount",
// "_interstitialAdCount" and "_rewardedAdCount", raising each new count on the bus.
class MediationService final : public ServiceBase, public IMediationService {
 public:
  MediationService();

  void Inject() override;
  void Destroy() override;

  Engine::Event<>& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
  Engine::Event<bool>& OnInterstitialAdLoaded() override { return _onInterstitialAdLoaded; }
  Engine::Event<bool>& OnRewardedAdLoaded() override { return _onRewardedAdLoaded; }

  bool BannerAdIsReady() const override { return _mediationNetwork && _mediationNetwork->BannerAdIsReady(); }
  bool InterstitialAdIsReady() const override {
    return _mediationNetwork && _mediationNetwork->InterstitialAdIsReady();
  }
  bool RewardedAdIsReady() const override { return _mediationNetwork && _mediationNetwork->RewardedAdIsReady(); }

  void ShowBannerAd() override;
  void HideBannerAd() override;
  void ShowInterstitialAd(Engine::Action<> interstitialAdClosed, std::string_view placement) override;
  void ShowRewardedAd(Engine::Action<> rewardedAdCompleted, Engine::Action<> rewardedAdClosed,
                      std::string_view placement) override;

 protected:
  void Init() override;

 private:
  std::unique_ptr<IMediationNetwork> CreateNetwork();
  void HandleAdsEvent(const AdsEvent& adsEvent);
  void HandleRewardedAdClosed();
  void HandleAdRevenue(const AdRevenueData& data);
  // One more impression of a format whose count is sent: stored and raised as TData.
  template <class TData>
  void CountImpression(bool send, std::int32_t& count, std::string_view keySuffix);
  std::string CounterKey(std::string_view keySuffix) const { return _settings->PrefsKey + std::string(keySuffix); }

  const std::string _sourceSettings = "Kivo/MediationSettings";
  const std::shared_ptr<const MediationSettings> _settings;
  Engine::Event<> _onBannerAdLoaded;
  Engine::Event<bool> _onInterstitialAdLoaded;
  Engine::Event<bool> _onRewardedAdLoaded;
  std::shared_ptr<EventBus::IEventBusService> _eventBus;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
  std::unique_ptr<IMediationNetwork> _mediationNetwork;
  std::int32_t _bannerAdCount = 0;
  std::int32_t _interstitialAdCount = 0;
  std::int32_t _rewardedAdCount = 0;
  Engine::Action<> _interstitialAdClosed;
  Engine::Action<> _rewardedAdCompleted;
  Engine::Action<> _rewardedAdClosed;
  bool _isRewardedComplete = false;
};

}  // namespace Kivo::Services::Mediation
