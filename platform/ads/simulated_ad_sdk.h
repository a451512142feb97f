#pragma once

// The ad SDK of this platform, played by the engine: every format loads after a set
// time, some loads fail (the engine's random draws decide) and are tried again later,
// and impressions report a network, revenue and the rest. A shown interstitial or
// rewarded ad covers the screen with a labelled test ad, a countdown and a close
// button; the game stands paused under it until it closes. Banners show as strips at
// their position. With AutoClose (headless runs, autoplay) full-screen ads close by
// themselves when their countdown ends. Notifications are delivered at the start of a
// frame, before any component step; settings: AdSdkSettings.
//
//   Platform::Ads::SimulatedAdSdk::Install(application, {.AutoClose = !windowed});
//   auto manager = Platform::Ads::AdSdk::Current().BuildManager();

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_module.h"
#include "platform/ads/ad_sdk.h"
#include "platform/ads/ad_sdk_settings.h"
#include "platform/ads/impression_source.h"
#include "platform/ads/notification_queue.h"
#include "platform/ads/shown_ad.h"

namespace Platform::Ads {

class AdOverlayPass;
class SimulatedBannerView;
class SimulatedMediationManager;

struct SimulatedAdSdkOptions {
  // Closes full-screen ads when their countdown ends, whatever the settings say.
  bool AutoClose = false;
};

class SimulatedAdSdk final : public AdSdk, public std::enable_shared_from_this<SimulatedAdSdk> {
 public:
  // Makes the SDK AdSdk::Current() and joins it to the application's frame, with the
  // settings of AdSdkSettings::Load(), until the application ends.
  static std::shared_ptr<SimulatedAdSdk> Install(Engine::IModuleHost& host, SimulatedAdSdkOptions options = {});

  SimulatedAdSdk(Engine::IApplicationEvents& application, AdSdkSettings settings);
  ~SimulatedAdSdk() override;
  SimulatedAdSdk(const SimulatedAdSdk&) = delete;
  SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

  std::shared_ptr<IMediationManager> BuildManager() override;

  // One step of the SDK, at the start of a frame: the full-screen ad and the pointer on
  // it, every manager's loads and banners, then the notifications due.
  void Update();
  // The application ends: nothing more is shown or delivered, and AdSdk::Current() is
  // the unavailable SDK again if it was this one. Managers still held stay inert.
  void Stop();

  // What managers and banner views use.
  const AdSdkSettings& Settings() const { return _settings; }
  bool IsRunning() const { return _application != nullptr; }
  // Seconds of real time at the last step.
  double Now() const { return _now; }
  void Notify(std::function<void()> notification);
  AdImpression NextImpression(AdFormat format) { return _impressions.Next(format); }
  // A full-screen ad is asked for or on the screen; only one at a time.
  bool IsShowingFullScreen() const { return _requested.has_value() || _shown.has_value(); }
  // Puts the ad on the screen at the next step.
  void ShowFullScreen(FullScreenShow show);

  // What the screen shows, for drawing and tests.
  const ShownAd* GetShownAd() const { return _shown ? &*_shown : nullptr; }
  std::vector<SimulatedBannerView*> VisibleBanners() const;

 private:
  void Present();
  void AdvanceShownAd(double seconds);
  void CloseShownAd();
  void HandleBannerTap();
  std::vector<std::shared_ptr<SimulatedMediationManager>> LiveManagers();

  Engine::IApplicationEvents* _application;
  AdSdkSettings _settings;
  double _now = 0;
  NotificationQueue _notifications;
  ImpressionSource _impressions;
  std::vector<std::weak_ptr<SimulatedMediationManager>> _managers;
  std::optional<FullScreenShow> _requested;
  std::optional<ShownAd> _shown;
  std::shared_ptr<AdOverlayPass> _overlay;
};

}  // namespace Platform::Ads
