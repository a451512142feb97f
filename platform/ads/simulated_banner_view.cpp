/*
 * Steps one banner: takes loaded ads from its loader, reports an impression once an ad is visible
 * and uncovered, and asks for a fresh one when the refresh time is up. Events go out through the
 * SDK's queue.
 */
#include "platform/ads/simulated_banner_view.h"

#include "platform/ads/banner_view_text.h"
#include "platform/ads/simulated_ad_sdk.h"

namespace Platform::Ads {

SimulatedBannerView::SimulatedBannerView(SimulatedAdSdk& sdk, BannerSize size)
    : _sdk(sdk),
      _size(size),
      _loader({sdk.Settings().BannerLoadSeconds, sdk.Settings().FailRate, sdk.Settings().RetrySeconds,
               sdk.Settings().MaxRetrySeconds}) {
  _loader.Request(sdk.Now());
}

std::string SimulatedBannerView::ToString() const { return BannerViewText(*this); }

template <class Raise>
void SimulatedBannerView::Notify(Raise raise) {
  // Held weakly, so a view destroyed before delivery is passed over.
  _sdk.Notify([weak = weak_from_this(), raise] {
    if (auto self = weak.lock()) raise(*self);
  });
}

void SimulatedBannerView::Update(double now, bool covered) {
  if (auto outcome = _loader.Update(now)) {
    if (outcome->Loaded()) {
      _loader.Take();
      _hasAd = true;
      // Lets the new ad report its own impression, in this same step if the view is showing.
      _impressed = false;
      Notify([](SimulatedBannerView& self) { self._onLoaded.Invoke(self); });
    } else {
      Notify([error = *outcome->Error](SimulatedBannerView& self) { self._onFailed.Invoke(self, error); });
    }
  }
  // Loading has already advanced above, so a hidden or covered view still gets its ad; only
  // impression and refresh wait.
  if (!IsVisible() || covered) return;
  if (!_impressed) {
    _impressed = true;
    _impressedAt = now;
    const AdImpression impression = _sdk.NextImpression(AdFormat::Banner);
    _network = impression.Network;
    Notify([impression](SimulatedBannerView& self) { self._onImpression.Invoke(self, impression); });
  } else if (now - _impressedAt >= _sdk.Settings().BannerRefreshSeconds) {
    // Asked again on each uncovered step until a fresh ad clears _impressed; the old one stays up
    // meanwhile.
    _loader.Request(now);
  }
}

void SimulatedBannerView::Tap() {
  Notify([](SimulatedBannerView& self) { self._onClicked.Invoke(self); });
}

}  // namespace Platform::Ads
