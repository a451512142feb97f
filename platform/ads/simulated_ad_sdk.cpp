/*
 * Runs full-screen ads, banner taps and notifications once a frame. A manager's request waits in
 * _requested, Update turns it into _shown, and the ad then counts real time until a tap, the
 * Escape key or AutoClose ends it. Managers are stepped next and the queue is delivered last, so
 * handlers find the step's state settled. _application doubles as the running flag: once Stop
 * clears it, steps and new notifications do nothing.
 */
#include "platform/ads/simulated_ad_sdk.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pass.h"
#include "engine/time/time.h"
#include "platform/ads/ad_layout.h"
#include "platform/ads/ad_overlay_pass.h"
#include "platform/ads/simulated_banner_view.h"
#include "platform/ads/simulated_mediation_manager.h"

namespace Platform::Ads {

namespace {

// Joins the SDK to the frame, and stops it when the application ends.
class SimulatedAdSdkModule final : public Engine::IEngineModule {
 public:
  explicit SimulatedAdSdkModule(std::shared_ptr<SimulatedAdSdk> sdk) : _sdk(std::move(sdk)) {}
  // Managers may hold the SDK longer than the application lives, so it is stopped here and not
  // left to its own destructor.
  ~SimulatedAdSdkModule() override { _sdk->Stop(); }
  SimulatedAdSdkModule(const SimulatedAdSdkModule&) = delete;
  SimulatedAdSdkModule& operator=(const SimulatedAdSdkModule&) = delete;

  void BeginFrame() override { _sdk->Update(); }

 private:
  std::shared_ptr<SimulatedAdSdk> _sdk;
};

std::optional<Engine::Vector2> ScreenSize() {
  const Engine::IGraphics* graphics = Engine::IGraphics::Current();
  if (graphics == nullptr) return std::nullopt;
  return graphics->GetScreenSize();
}

// This frame's tap, taken from the game: what lands on an ad is the ad's.
void TakeTap() { Engine::Input::BeginFrame(); }

}  // namespace

std::shared_ptr<SimulatedAdSdk> SimulatedAdSdk::Install(Engine::IModuleHost& host, SimulatedAdSdkOptions options) {
  AdSdkSettings settings = AdSdkSettings::Load();
  settings.AutoClose = settings.AutoClose || options.AutoClose;
  auto sdk = std::make_shared<SimulatedAdSdk>(host.Events(), std::move(settings));
  host.AddModule(std::make_shared<SimulatedAdSdkModule>(sdk));
  AdSdk::SetCurrent(sdk);
  return sdk;
}

SimulatedAdSdk::SimulatedAdSdk(Engine::IApplicationEvents& application, AdSdkSettings settings)
    : _application(&application), _settings(std::move(settings)), _now(Engine::Time::GetRealtimeSinceStartup()) {}

SimulatedAdSdk::~SimulatedAdSdk() = default;

std::shared_ptr<IMediationManager> SimulatedAdSdk::BuildManager() {
  auto manager = std::make_shared<SimulatedMediationManager>(shared_from_this());
  // Held weakly because the manager owns the SDK; a strong pointer here would keep both alive for
  // good.
  _managers.push_back(manager);
  if (!_overlay && IsRunning()) {
    _overlay = std::make_shared<AdOverlayPass>(weak_from_this());
    Engine::RenderPasses::Add(_overlay);
  }
  return manager;
}

void SimulatedAdSdk::Notify(std::function<void()> notification) {
  if (IsRunning()) _notifications.Post(std::move(notification));
}

// Only stores the request, and a second one would replace the first, so callers ask
// IsShowingFullScreen before.
void SimulatedAdSdk::ShowFullScreen(FullScreenShow show) { _requested = std::move(show); }

void SimulatedAdSdk::Update() {
  if (!IsRunning()) return;
  const double now = Engine::Time::GetRealtimeSinceStartup();
  const double seconds = now - _now;
  _now = now;
  if (_shown) {
    AdvanceShownAd(seconds);
  } else if (_requested) {
    Present();
  } else {
    HandleBannerTap();
  }
  // Read after the branch above, so banners count as covered in the very step that presents an ad
  // and as free in the one that closes it.
  const bool covered = _shown.has_value();
  for (const auto& manager : LiveManagers()) manager->Update(now, covered);
  _notifications.DeliverAll();
}

void SimulatedAdSdk::Present() {
  _shown.emplace();
  _shown->Show = std::move(*_requested);
  _requested.reset();
  const AdImpression impression = NextImpression(_shown->Show.Format);
  _shown->Network = impression.Network;
  _application->OnScreenCovered(true);
  Notify([shown = _shown->Show.Shown, impression] { shown(impression); });
}

// Completed is posted before Closed, so the reward arrives first even when both fall in one step.
// With a 10 second countdown, 9.99 elapsed and a step of 0.02 give 10.01: the reward is granted,
// and RewardGranted keeps later steps from granting it again.
void SimulatedAdSdk::AdvanceShownAd(double seconds) {
  ShownAd& ad = *_shown;
  ad.ElapsedSeconds += seconds;
  if (ad.IsRewarded() && ad.CountdownEnded() && !ad.RewardGranted) {
    ad.RewardGranted = true;
    Notify(ad.Show.Completed);
  }
  bool close = _settings.AutoClose && ad.CountdownEnded();
  if (ad.CanClose() && Engine::Input::GetKeyDown(Engine::Key::Escape)) close = true;
  const auto screen = ScreenSize();
  if (screen && Engine::Input::GetPrimaryPointerDown()) {
    // A tap that does not close is a click on the ad, even one on the close button's place before
    // an interstitial's countdown has ended.
    if (ad.CanClose() && FullScreenAdLayout::For(*screen).CloseButton.Contains(Engine::Input::GetPointerPosition())) {
      close = true;
    } else {
      Notify(ad.Show.Clicked);
    }
  }
  // Destroys what ad refers to, so nothing may read ad after it.
  if (close) CloseShownAd();
  TakeTap();
}

void SimulatedAdSdk::CloseShownAd() {
  // Moved out first, because the reset destroys the show that holds it.
  const auto closed = std::move(_shown->Show.Closed);
  _shown.reset();
  _application->OnScreenCovered(false);
  Notify(closed);
}

void SimulatedAdSdk::HandleBannerTap() {
  const auto screen = ScreenSize();
  if (!screen || !Engine::Input::GetPrimaryPointerDown()) return;
  const Engine::Vector2 pointer = Engine::Input::GetPointerPosition();
  for (SimulatedBannerView* banner : VisibleBanners()) {
    // The first banner hit takes the tap; a tap that hits none stays with the game.
    if (BannerRect(banner->GetSize(), banner->GetPosition(), *screen).Contains(pointer)) {
      banner->Tap();
      TakeTap();
      return;
    }
  }
}

std::vector<std::shared_ptr<SimulatedMediationManager>> SimulatedAdSdk::LiveManagers() {
  std::erase_if(_managers, [](const auto& weak) { return weak.expired(); });
  std::vector<std::shared_ptr<SimulatedMediationManager>> live;
  for (const auto& weak : _managers) {
    if (auto manager = weak.lock()) live.push_back(std::move(manager));
  }
  return live;
}

// The banners belong to their managers, which are locked only inside the loop, so use the pointers
// at once and do not store them.
std::vector<SimulatedBannerView*> SimulatedAdSdk::VisibleBanners() const {
  std::vector<SimulatedBannerView*> visible;
  for (const auto& weak : _managers) {
    if (const auto manager = weak.lock()) {
      manager->ForEachVisibleBanner([&visible](SimulatedBannerView& banner) { visible.push_back(&banner); });
    }
  }
  return visible;
}

void SimulatedAdSdk::Stop() {
  _application = nullptr;
  _requested.reset();
  _shown.reset();
  _notifications.Clear();
  if (_overlay) Engine::RenderPasses::Remove(_overlay);
  _overlay.reset();
  // Another SDK may have been made current since; that one stays.
  if (&AdSdk::Current() == this) AdSdk::SetCurrent(nullptr);
}

}  // namespace Platform::Ads
