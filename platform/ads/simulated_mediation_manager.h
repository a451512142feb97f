#pragma once

// The mediation manager of the simulated SDK. Both full-screen formats start loading
// when it is built and again when their ad has closed; banner views load from when they
// are first asked for.

#include <functional>
#include <map>
#include <memory>

#include "platform/ads/ad_loader.h"
#include "platform/ads/mediation_manager.h"
#include "platform/ads/shown_ad.h"

namespace Platform::Ads {

class SimulatedAdSdk;
class SimulatedBannerView;

class SimulatedMediationManager final : public IMediationManager,
                                        public std::enable_shared_from_this<SimulatedMediationManager> {
 public:
  explicit SimulatedMediationManager(std::shared_ptr<SimulatedAdSdk> sdk);
  ~SimulatedMediationManager() override;

  IBannerView& GetAdView(BannerSize size) override;
  bool IsReadyAd(AdFormat format) const override;
  void ShowAd(AdFormat format) override;

  FullScreenAdEvents& Interstitial() override { return _interstitial; }
  RewardedAdEvents& Rewarded() override { return _rewarded; }
  Engine::Event<const AdImpression&>& OnAppReturnAdImpression() override { return _onAppReturnAdImpression; }

  // The SDK's step: loads of both formats and of every banner view.
  void Update(double now, bool covered);
  void ForEachVisibleBanner(const std::function<void(SimulatedBannerView&)>& visit) const;

 private:
  struct Format {
    AdFormat Kind;
    FullScreenAdEvents& Events;
    AdLoader Loader;
  };

  Format* FormatOf(AdFormat format);
  const Format* FormatOf(AdFormat format) const;
  void UpdateFormat(Format& format, double now);
  FullScreenShow ShowOf(const Format& format);
  template <class Raise>
  void Notify(Raise raise);

  std::shared_ptr<SimulatedAdSdk> _sdk;
  FullScreenAdEvents _interstitial;
  RewardedAdEvents _rewarded;
  Engine::Event<const AdImpression&> _onAppReturnAdImpression;
  Format _interstitialFormat;
  Format _rewardedFormat;
  std::map<BannerSize, std::shared_ptr<SimulatedBannerView>> _views;
};

}  // namespace Platform::Ads
