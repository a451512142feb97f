#pragma once

// The ad SDK's mediation manager: the banner views, and the interstitial and rewarded
// formats with their notifications. Build one with the SDK's default builder; it loads
// every format by itself and loads the next ad after each show.
//
//   std::shared_ptr<IMediationManager> manager = AdSdk::Current().BuildManager();
//   manager->Interstitial().OnClosed.Subscribe(ENGINE_ACTION(&MyAdapter::OnInterstitialClosed));
//   if (manager->IsReadyAd(AdFormat::Interstitial)) manager->ShowAd(AdFormat::Interstitial);
//
// Every notification arrives on the main thread between frames; none is raised from
// inside a call made to the manager.

#include "engine/core/event.h"
#include "platform/ads/ad_format.h"
#include "platform/ads/ad_impression.h"
#include "platform/ads/banner_size.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad_events.h"

namespace Platform::Ads {

class IMediationManager {
 public:
  virtual ~IMediationManager() = default;

  // The banner view of that size: the same view for every call with the same size,
  // living as long as the manager.
  virtual IBannerView& GetAdView(BannerSize size) = 0;
  // Whether an ad of the format (Interstitial or Rewarded) is loaded and may be shown.
  virtual bool IsReadyAd(AdFormat format) const = 0;
  // Shows a loaded ad of the format over the game; the outcome comes as notifications.
  virtual void ShowAd(AdFormat format) = 0;

  virtual FullScreenAdEvents& Interstitial() = 0;
  virtual RewardedAdEvents& Rewarded() = 0;
  // An ad shown when the user returns to the application from elsewhere.
  virtual Engine::Event<const AdImpression&>& OnAppReturnAdImpression() = 0;
};

}  // namespace Platform::Ads
