#pragma once

// A banner of one size, as the mediation manager hands it out (GetAdView). It loads by
// itself and loads a fresh ad now and then while it shows; activating it puts it on the
// screen once it has an ad, deactivating takes it off and keeps the ad.
//
//   IBannerView& banner = manager->GetAdView(BannerSize::AdaptiveBanner);
//   banner.SetPosition(BannerPosition::BottomCenter);
//   banner.OnLoaded().Subscribe(ENGINE_ACTION(&MyAdapter::OnBannerLoaded));
//   if (banner.IsReady()) banner.SetActive(true);
//
// Notifications arrive on the main thread between frames, never inside a call made to
// the view.

#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_error.h"
#include "platform/ads/ad_impression.h"
#include "platform/ads/banner_position.h"
#include "platform/ads/banner_size.h"

namespace Platform::Ads {

class IBannerView {
 public:
  virtual ~IBannerView() = default;

  virtual BannerSize GetSize() const = 0;
  virtual BannerPosition GetPosition() const = 0;
  virtual void SetPosition(BannerPosition position) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
  // Holds a loaded ad.
  virtual bool IsReady() const = 0;
  // The view for log lines: its size and position.
  virtual std::string ToString() const = 0;

  virtual Engine::Event<IBannerView&>& OnLoaded() = 0;
  virtual Engine::Event<IBannerView&, const AdError&>& OnFailed() = 0;
  virtual Engine::Event<IBannerView&>& OnClicked() = 0;
  virtual Engine::Event<IBannerView&, const AdImpression&>& OnImpression() = 0;
};

}  // namespace Platform::Ads
