/*
 * Loads interstitial and rewarded ads, keeps one banner view for each size asked for, and turns
 * the SDK's callbacks into events. ShowAd hands a loaded ad to the SDK as a FullScreenShow, whose
 * Closed callback starts the next load. Events are raised from the SDK's queue, and the queued
 * callbacks hold the manager weakly, so they do nothing once it is gone.
 */
#include "platform/ads/simulated_mediation_manager.h"

#include <utility>

#include "engine/console/console.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/ads/simulated_banner_view.h"

namespace Platform::Ads {

namespace {

AdLoader::Timing TimingOf(const AdSdkSettings& settings, float loadSeconds) {
  return {loadSeconds, settings.FailRate, settings.RetrySeconds, settings.MaxRetrySeconds};
}

}  // namespace

// Relies on the members' declaration order: _sdk and the two event structs come before the
// formats, which read the settings through _sdk and keep references to the events.
SimulatedMediationManager::SimulatedMediationManager(std::shared_ptr<SimulatedAdSdk> sdk)
    : _sdk(std::move(sdk)),
      _interstitialFormat{AdFormat::Interstitial, _interstitial,
                          AdLoader(TimingOf(_sdk->Settings(), _sdk->Settings().InterstitialLoadSeconds))},
      _rewardedFormat{AdFormat::Rewarded, _rewarded,
                      AdLoader(TimingOf(_sdk->Settings(), _sdk->Settings().RewardedLoadSeconds))} {
  _interstitialFormat.Loader.Request(_sdk->Now());
  _rewardedFormat.Loader.Request(_sdk->Now());
}

SimulatedMediationManager::~SimulatedMediationManager() = default;

IBannerView& SimulatedMediationManager::GetAdView(BannerSize size) {
  auto& view = _views[size];
  // make_shared lets the view use weak_from_this, and its own allocation keeps the returned
  // reference valid while the map grows. The view may keep a plain reference to the SDK because
  // _sdk is declared before _views and so is destroyed after them.
  if (!view) view = std::make_shared<SimulatedBannerView>(*_sdk, size);
  return *view;
}

SimulatedMediationManager::Format* SimulatedMediationManager::FormatOf(AdFormat format) {
  // Takes away only the const that as_const added.
  return const_cast<Format*>(std::as_const(*this).FormatOf(format));
}

const SimulatedMediationManager::Format* SimulatedMediationManager::FormatOf(AdFormat format) const {
  if (format == AdFormat::Interstitial) return &_interstitialFormat;
  if (format == AdFormat::Rewarded) return &_rewardedFormat;
  return nullptr;
}

bool SimulatedMediationManager::IsReadyAd(AdFormat format) const {
  const Format* found = FormatOf(format);
  return found != nullptr && found->Loader.IsReady();
}

template <class Raise>
void SimulatedMediationManager::Notify(Raise raise) {
  _sdk->Notify([weak = weak_from_this(), raise] {
    if (auto self = weak.lock()) raise(*self);
  });
}

void SimulatedMediationManager::ShowAd(AdFormat format) {
  Format* shown = FormatOf(format);
  if (shown == nullptr) {
    Engine::Console::LogError("The ad SDK shows no " + Engine::ToString(format) + " ads");
    return;
  }
  // Only logged: once stopped, the SDK drops new notifications, so OnFailedToShow could not
  // arrive.
  if (!_sdk->IsRunning()) {
    Engine::Console::LogError("The ad SDK has stopped: the " + Engine::ToString(format) + " ad cannot be shown");
    return;
  }
  std::string refusal;
  if (!shown->Loader.IsReady()) {
    refusal = "Ad are not ready";
  } else if (_sdk->IsShowingFullScreen()) {
    refusal = "Another full-screen ad is already showing";
  }
  if (!refusal.empty()) {
    Notify([format, refusal](SimulatedMediationManager& self) {
      self.FormatOf(format)->Events.OnFailedToShow.Invoke(refusal);
    });
    return;
  }
  // The request uses up the loaded ad; the format asks for its next one when Closed is delivered.
  shown->Loader.Take();
  _sdk->ShowFullScreen(ShowOf(*shown));
}

// What the screen tells of the ad, delivered by the SDK between frames, becomes this
// manager's notifications; once the ad has closed, the next one of the format loads.
FullScreenShow SimulatedMediationManager::ShowOf(const Format& format) {
  // The SDK keeps the show for the ad's whole time on screen. If the manager is dropped meanwhile,
  // the ad runs on to its close without raising events.
  const auto weak = weak_from_this();
  const AdFormat kind = format.Kind;
  const auto on = [weak, kind](void (*act)(SimulatedMediationManager&, Format&)) -> std::function<void()> {
    return [weak, kind, act] {
      if (auto self = weak.lock()) act(*self, *self->FormatOf(kind));
    };
  };
  FullScreenShow show;
  show.Format = kind;
  show.CountdownSeconds = kind == AdFormat::Rewarded ? _sdk->Settings().RewardedCountdownSeconds
                                                     : _sdk->Settings().InterstitialCountdownSeconds;
  show.Shown = [weak, kind](const AdImpression& impression) {
    if (auto self = weak.lock()) {
      const auto& events = self->FormatOf(kind)->Events;
      events.OnShown.Invoke();
      events.OnImpression.Invoke(impression);
    }
  };
  // Format::Events is the base struct, which has no OnCompleted, so this goes to _rewarded
  // directly; the SDK posts Completed for rewarded ads alone.
  show.Completed = on([](SimulatedMediationManager& self, Format&) { self._rewarded.OnCompleted.Invoke(); });
  show.Clicked = on([](SimulatedMediationManager&, Format& shown) { shown.Events.OnClicked.Invoke(); });
  show.Closed = on([](SimulatedMediationManager& self, Format& shown) {
    // Requested before the handlers run. With the default of 3 seconds, a rewarded ad whose close
    // is delivered at 100 starts a load due at about 103.
    shown.Loader.Request(self._sdk->Now());
    shown.Events.OnClosed.Invoke();
  });
  return show;
}

void SimulatedMediationManager::UpdateFormat(Format& format, double now) {
  const auto outcome = format.Loader.Update(now);
  if (!outcome) return;
  // The outcome is copied, since delivery comes after this call has returned.
  Notify([kind = format.Kind, outcome = *outcome](SimulatedMediationManager& self) {
    const auto& events = self.FormatOf(kind)->Events;
    if (outcome.Loaded()) {
      events.OnLoaded.Invoke();
    } else {
      events.OnFailedToLoad.Invoke(*outcome.Error);
    }
  });
}

void SimulatedMediationManager::Update(double now, bool covered) {
  UpdateFormat(_interstitialFormat, now);
  UpdateFormat(_rewardedFormat, now);
  for (auto& [size, view] : _views) view->Update(now, covered);
}

void SimulatedMediationManager::ForEachVisibleBanner(const std::function<void(SimulatedBannerView&)>& visit) const {
  // Goes in the order of BannerSize, so where banners overlap, Banner (0) gets a tap before
  // Leaderboard (3).
  for (const auto& [size, view] : _views) {
    if (view->IsVisible()) visit(*view);
  }
}

}  // namespace Platform::Ads
