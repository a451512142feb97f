#pragma once

// A banner view of the simulated SDK. It starts loading when the manager makes it; an
// active view with an ad is on the screen, reports an impression for each ad it shows,
// and loads a fresh ad every BannerRefreshSeconds (keeping the old one until the new
// one is there). It stands still while a full-screen ad covers it.

#include <memory>

#include "platform/ads/ad_loader.h"
#include "platform/ads/banner_view.h"

namespace Platform::Ads {

class SimulatedAdSdk;

class SimulatedBannerView final : public IBannerView, public std::enable_shared_from_this<SimulatedBannerView> {
 public:
  SimulatedBannerView(SimulatedAdSdk& sdk, BannerSize size);

  BannerSize GetSize() const override { return _size; }
  BannerPosition GetPosition() const override { return _position; }
  void SetPosition(BannerPosition position) override { _position = position; }
  bool IsActive() const override { return _active; }
  void SetActive(bool active) override { _active = active; }
  bool IsReady() const override { return _hasAd; }
  std::string ToString() const override;

  Engine::Event<IBannerView&>& OnLoaded() override { return _onLoaded; }
  Engine::Event<IBannerView&, const AdError&>& OnFailed() override { return _onFailed; }
  Engine::Event<IBannerView&>& OnClicked() override { return _onClicked; }
  Engine::Event<IBannerView&, const AdImpression&>& OnImpression() override { return _onImpression; }

  // The SDK's step.
  void Update(double now, bool covered);
  // On the screen: active with an ad.
  bool IsVisible() const { return _active && _hasAd; }
  // The network of the ad on show.
  AdNetwork GetNetwork() const { return _network; }
  // A tap on the view on the screen.
  void Tap();

 private:
  template <class Raise>
  void Notify(Raise raise);

  SimulatedAdSdk& _sdk;
  BannerSize _size;
  BannerPosition _position = BannerPosition::TopCenter;
  bool _active = false;
  AdLoader _loader;
  bool _hasAd = false;
  // An impression was reported for the ad on show, at that time.
  bool _impressed = false;
  double _impressedAt = 0;
  AdNetwork _network = AdNetwork::GoogleAds;
  Engine::Event<IBannerView&> _onLoaded;
  Engine::Event<IBannerView&, const AdError&> _onFailed;
  Engine::Event<IBannerView&> _onClicked;
  Engine::Event<IBannerView&, const AdImpression&> _onImpression;
};

}  // namespace Platform::Ads
