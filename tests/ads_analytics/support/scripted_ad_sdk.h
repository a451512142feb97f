/*
 * Replaces the ad SDK with one that does nothing by itself. ScriptedAdSdk installs an Sdk whose
 * BuildManager creates a ScriptedMediationManager, and that manager creates banner views when they
 * are first asked for. The code under test subscribes to the same event objects that the test
 * later invokes, so notifications run synchronously inside the test's call.
 */
#pragma once

// An ad SDK whose notifications the test raises itself, at once and in the order it
// chooses, and whose readiness it sets; show requests are noted by format. Installed as
// the current SDK for as long as the object lives:
//
//   ScriptedAdSdk sdk;
//   sdk.Manager().Ready[AdFormat::Rewarded] = true;
//   mediation->ShowRewardedAd(...);            // sdk.Manager().Shows == {Rewarded}
//   sdk.Manager().Rewarded().OnCompleted.Invoke();

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_sdk.h"
#include "platform/ads/banner_view_text.h"

namespace Kivo::Testing {

// Keeps what it is told and raises no event of its own: SetActive neither loads the banner nor
// changes Ready.
class ScriptedBannerView final : public Platform::Ads::IBannerView {
 public:
  explicit ScriptedBannerView(Platform::Ads::BannerSize size) : _size(size) {}

  bool Ready = false;
  // Every SetActive call, in order.
  std::vector<bool> Activations;

  Platform::Ads::BannerSize GetSize() const override { return _size; }
  Platform::Ads::BannerPosition GetPosition() const override { return _position; }
  void SetPosition(Platform::Ads::BannerPosition position) override { _position = position; }
  // Follows the last SetActive call, so a view that was never switched on is inactive, and calls
  // of true then false give false.
  bool IsActive() const override { return !Activations.empty() && Activations.back(); }
  void SetActive(bool active) override { Activations.push_back(active); }
  bool IsReady() const override { return Ready; }
  std::string ToString() const override { return Platform::Ads::BannerViewText(*this); }

  Engine::Event<IBannerView&>& OnLoaded() override { return _onLoaded; }
  Engine::Event<IBannerView&, const Platform::Ads::AdError&>& OnFailed() override { return _onFailed; }
  Engine::Event<IBannerView&>& OnClicked() override { return _onClicked; }
  Engine::Event<IBannerView&, const Platform::Ads::AdImpression&>& OnImpression() override { return _onImpression; }

 private:
  Platform::Ads::BannerSize _size;
  Platform::Ads::BannerPosition _position = Platform::Ads::BannerPosition::Undefined;
  Engine::Event<IBannerView&> _onLoaded;
  Engine::Event<IBannerView&, const Platform::Ads::AdError&> _onFailed;
  Engine::Event<IBannerView&> _onClicked;
  Engine::Event<IBannerView&, const Platform::Ads::AdImpression&> _onImpression;
};

class ScriptedMediationManager final : public Platform::Ads::IMediationManager {
 public:
  // A format without an entry counts as not ready; IsReadyAd looks it up without adding one.
  std::map<Platform::Ads::AdFormat, bool> Ready;
  std::vector<Platform::Ads::AdFormat> Shows;
  // The views handed out, by size.
  std::map<Platform::Ads::BannerSize, std::unique_ptr<ScriptedBannerView>> Views;

  Platform::Ads::IBannerView& GetAdView(Platform::Ads::BannerSize size) override {
    // The first request for a size leaves a null entry that the next line fills. Later requests
    // get the same view, so handlers and the recorded calls stay with it.
    auto& view = Views[size];
    if (!view) view = std::make_unique<ScriptedBannerView>(size);
    return *view;
  }
  bool IsReadyAd(Platform::Ads::AdFormat format) const override {
    const auto found = Ready.find(format);
    return found != Ready.end() && found->second;
  }
  // Notes the request even if the format is not ready, and raises neither a shown nor a closed
  // event.
  void ShowAd(Platform::Ads::AdFormat format) override { Shows.push_back(format); }

  Platform::Ads::FullScreenAdEvents& Interstitial() override { return _interstitial; }
  Platform::Ads::RewardedAdEvents& Rewarded() override { return _rewarded; }
  Engine::Event<const Platform::Ads::AdImpression&>& OnAppReturnAdImpression() override { return _onAppReturn; }

  // The handlers the adapter keeps on the manager and all its views.
  std::size_t HandlerCount() const {
    // OnCompleted belongs to the rewarded events alone, so it is counted here and not in the loop
    // over what both formats share.
    std::size_t count = _onAppReturn.Count() + _rewarded.OnCompleted.Count();
    // A braced list needs one element type, and the two addresses would have different ones;
    // Upcast turns the rewarded events into their base.
    for (const Platform::Ads::FullScreenAdEvents* events : {&_interstitial, &Upcast(_rewarded)}) {
      count += events->OnLoaded.Count() + events->OnFailedToLoad.Count() + events->OnShown.Count() +
               events->OnFailedToShow.Count() + events->OnClicked.Count() + events->OnClosed.Count() +
               events->OnImpression.Count();
    }
    for (auto& [size, view] : Views) {
      count += view->OnLoaded().Count() + view->OnFailed().Count() + view->OnClicked().Count() +
               view->OnImpression().Count();
    }
    return count;
  }

 private:
  static const Platform::Ads::FullScreenAdEvents& Upcast(const Platform::Ads::RewardedAdEvents& events) {
    return events;
  }

  Platform::Ads::FullScreenAdEvents _interstitial;
  Platform::Ads::RewardedAdEvents _rewarded;
  Engine::Event<const Platform::Ads::AdImpression&> _onAppReturn;
};

class ScriptedAdSdk final {
 public:
  ScriptedAdSdk() { Platform::Ads::AdSdk::SetCurrent(_sdk); }
  // Leaves no SDK installed instead of bringing back an earlier one, so two of these objects must
  // not overlap.
  ~ScriptedAdSdk() { Platform::Ads::AdSdk::SetCurrent(nullptr); }
  // A copy's destructor would uninstall the SDK while the first object was still in use.
  ScriptedAdSdk(const ScriptedAdSdk&) = delete;
  ScriptedAdSdk& operator=(const ScriptedAdSdk&) = delete;

  // The manager built last; each build makes a new one.
  ScriptedMediationManager& Manager() { return *_sdk->Manager; }

 private:
  struct Sdk final : Platform::Ads::AdSdk {
    // Exists before the first build so that Manager() has something to return. Readiness set on it
    // does not carry over to the manager that BuildManager creates.
    std::shared_ptr<ScriptedMediationManager> Manager = std::make_shared<ScriptedMediationManager>();
    std::shared_ptr<Platform::Ads::IMediationManager> BuildManager() override {
      Manager = std::make_shared<ScriptedMediationManager>();
      return Manager;
    }
  };
  std::shared_ptr<Sdk> _sdk = std::make_shared<Sdk>();
};

}  // namespace Kivo::Testing
