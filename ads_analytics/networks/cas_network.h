#pragma once

#include <memory>
#include <string>

#include "ads_analytics/mediation/ads_event.h"
#include "ads_analytics/mediation/i_mediation_network.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "framework/event_bus/i_event_bus_service.h"
#include "framework/services/net_kivo.h"
#include "platform/ads/mediation_manager.h"

namespace Kivo::Services::Mediation {

// The network of the ad-mediation SDK: a mediation manager from the SDK's default
// builder and its banner view of the settings' size and position (matched by name).
// Every SDK notification becomes an AdsEvent or an AdRevenueData on the event bus, in
// the handler that receives it; the detailed reason of a failure is written only with
// Debug set.
class CASNetwork final : public NetKivo, public IMediationNetwork {
 public:
  explicit CASNetwork(std::shared_ptr<const MediationSettings> settings);

  bool BannerAdIsReady() const override { return _adView->IsReady(); }
  bool InterstitialAdIsReady() const override;
  bool RewardedAdIsReady() const override;
  // Removes every SDK handler; the manager and banner view are the SDK's.
  void Destroy() override { Handlers(false); }
  void ShowBannerAd() override { _adView->SetActive(true); }
  void HideBannerAd() override { _adView->SetActive(false); }
  void ShowInterstitialAd(const std::string& placement) override;
  void ShowRewardedAd(const std::string& placement) override;

 private:
  // Adds (or removes) the handlers, always in the same order.
  void Handlers(bool add);

  void OnBannerLoaded(Platform::Ads::IBannerView& view);
  void OnBannerFailed(Platform::Ads::IBannerView& view, const Platform::Ads::AdError& error);
  void OnBannerClicked(Platform::Ads::IBannerView& view);
  void OnBannerImpression(Platform::Ads::IBannerView& view, const Platform::Ads::AdImpression& impression);
  void OnInterstitialLoaded() { Raise(AdsEvent::InterstitialAdLoaded); }
  void OnInterstitialFailedToLoad(const Platform::Ads::AdError& error);
  void OnInterstitialShown() { Raise(AdsEvent::InterstitialAdOpened); }
  void OnInterstitialFailedToShow(const std::string& text);
  void OnInterstitialClicked() { Debug("Interstitial Ad was clicked", _settings->Debug); }
  void OnInterstitialClosed() { Raise(AdsEvent::InterstitialAdClosed); }
  void OnRewardedCompleted() { Raise(AdsEvent::RewardedAdCompleted); }
  void OnRewardedLoaded() { Raise(AdsEvent::RewardedAdLoaded); }
  void OnRewardedFailedToLoad(const Platform::Ads::AdError& error);
  void OnRewardedShown() { Raise(AdsEvent::RewardedAdOpened); }
  void OnRewardedFailedToShow(const std::string& text);
  void OnRewardedClicked() { Debug("Rewarded Ad was clicked", _settings->Debug); }
  void OnRewardedClosed() { Raise(AdsEvent::RewardedAdClosed); }
  // Interstitial, rewarded and app-return impressions alike.
  void OnImpression(const Platform::Ads::AdImpression& impression);

  void Raise(AdsEvent adsEvent);
  // A failure's signal first, then its detailed line.
  void RaiseFailure(AdsEvent adsEvent, const std::string& line);
  std::string PlacementOf(Platform::Ads::AdFormat format) const;

  std::shared_ptr<const MediationSettings> _settings;
  std::shared_ptr<EventBus::IEventBusService> _eventBus;
  std::shared_ptr<Platform::Ads::IMediationManager> _manager;
  Platform::Ads::IBannerView* _adView;
  std::string _placementInterstitialAd;
  std::string _placementRewardedAd;
};

}  // namespace Kivo::Services::Mediation
