/*
 * Lets callers run their usual ad code against objects that keep state but are never ready. The
 * SDK object builds managers, and a manager owns one banner view per requested size. Both expose
 * events that can be subscribed to, though nothing here raises them.
 */
#pragma once

// The SDK of builds that have none: its managers never load an ad, and a show is an
// error line and nothing else.

#include <map>
#include <memory>

#include "platform/ads/ad_sdk.h"

namespace Platform::Ads {

// Position and activity are stored so that callers read back what they set; neither changes what
// IsReady answers.
class UnavailableBannerView final : public IBannerView {
 public:
  explicit UnavailableBannerView(BannerSize size) : _size(size) {}

  BannerSize GetSize() const override { return _size; }
  BannerPosition GetPosition() const override { return _position; }
  void SetPosition(BannerPosition position) override { _position = position; }
  bool IsActive() const override { return _active; }
  void SetActive(bool active) override { _active = active; }
  bool IsReady() const override { return false; }
  std::string ToString() const override;

  Engine::Event<IBannerView&>& OnLoaded() override { return _onLoaded; }
  Engine::Event<IBannerView&, const AdError&>& OnFailed() override { return _onFailed; }
  Engine::Event<IBannerView&>& OnClicked() override { return _onClicked; }
  Engine::Event<IBannerView&, const AdImpression&>& OnImpression() override { return _onImpression; }

 private:
  BannerSize _size;
  BannerPosition _position = BannerPosition::TopCenter;
  bool _active = false;
  Engine::Event<IBannerView&> _onLoaded;
  Engine::Event<IBannerView&, const AdError&> _onFailed;
  Engine::Event<IBannerView&> _onClicked;
  Engine::Event<IBannerView&, const AdImpression&> _onImpression;
};

class UnavailableMediationManager final : public IMediationManager {
 public:
  IBannerView& GetAdView(BannerSize size) override;
  bool IsReadyAd(AdFormat) const override { return false; }
  void ShowAd(AdFormat format) override;

  FullScreenAdEvents& Interstitial() override { return _interstitial; }
  RewardedAdEvents& Rewarded() override { return _rewarded; }
  Engine::Event<const AdImpression&>& OnAppReturnAdImpression() override { return _onAppReturnAdImpression; }

 private:
  // Views sit behind pointers and are not removed, so a reference from GetAdView stays valid for
  // as long as the manager lives.
  std::map<BannerSize, std::unique_ptr<UnavailableBannerView>> _views;
  FullScreenAdEvents _interstitial;
  RewardedAdEvents _rewarded;
  Engine::Event<const AdImpression&> _onAppReturnAdImpression;
};

class UnavailableAdSdk final : public AdSdk {
 public:
  // Each call makes a separate manager with its own views and events, so handlers added to one are
  // unknown to the next.
  std::shared_ptr<IMediationManager> BuildManager() override { return std::make_shared<UnavailableMediationManager>(); }
};

}  // namespace Platform::Ads
