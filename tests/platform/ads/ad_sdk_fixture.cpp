/*
 * Runs ad tests in a headless application whose frames are stepped by hand. Install writes the
 * settings, starts the application and adds three modules: one that feeds input at the start of a
 * frame, the SDK, and one that draws at its end. Frame hands its input to the first module and
 * runs one frame; Tap and RunUntil are built on it. BuildManager subscribes the log to the new
 * manager, so a test reads notifications from the log and the picture from the recording graphics.
 * Install has to come before a manager is built or a frame is run.
 */
#include "tests/platform/ads/ad_sdk_fixture.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/render/render_pass.h"
#include "engine/time/time.h"
#include "platform/ads/ad_layout.h"

namespace Platform::Ads::Testing {

void NotificationLog::Add(std::string line) {
  // The note is added at delivery, so a test that compares whole lines also fails when a
  // notification comes while a component is being updated.
  if (InsideComponentStep()) line += " inside a component step";
  Lines.push_back(std::move(line));
}

void NotificationLog::ListenFullScreen(FullScreenAdEvents& events, const std::string& format) {
  // Each handler copies format but holds a bare pointer to this log, so the log has to stay alive
  // and in place for as long as the events can fire.
  events.OnLoaded.Subscribe(Engine::Action<>([this, format] { Add(format + " Loaded"); }));
  events.OnFailedToLoad.Subscribe(Engine::Action<const AdError&>(
      [this, format](const AdError& error) { Add(format + " FailedToLoad " + Engine::ToString(error.Code)); }));
  events.OnShown.Subscribe(Engine::Action<>([this, format] { Add(format + " Shown"); }));
  events.OnFailedToShow.Subscribe(Engine::Action<const std::string&>(
      [this, format](const std::string& reason) { Add(format + " FailedToShow " + reason); }));
  events.OnClicked.Subscribe(Engine::Action<>([this, format] { Add(format + " Clicked"); }));
  events.OnClosed.Subscribe(Engine::Action<>([this, format] { Add(format + " Closed"); }));
  events.OnImpression.Subscribe(Engine::Action<const AdImpression&>([this, format](const AdImpression& impression) {
    Add(format + " Impression");
    Impressions.push_back(impression);
  }));
}

void NotificationLog::Listen(IMediationManager& manager) {
  ListenFullScreen(manager.Interstitial(), "Interstitial");
  ListenFullScreen(manager.Rewarded(), "Rewarded");
  manager.Rewarded().OnCompleted.Subscribe(Engine::Action<>([this] { Add("Rewarded Completed"); }));
}

void NotificationLog::Listen(IBannerView& banner) {
  banner.OnLoaded().Subscribe(Engine::Action<IBannerView&>([this](IBannerView&) { Add("Banner Loaded"); }));
  banner.OnFailed().Subscribe(Engine::Action<IBannerView&, const AdError&>(
      [this](IBannerView&, const AdError& error) { Add("Banner Failed " + Engine::ToString(error.Code)); }));
  banner.OnClicked().Subscribe(Engine::Action<IBannerView&>([this](IBannerView&) { Add("Banner Clicked"); }));
  banner.OnImpression().Subscribe(
      Engine::Action<IBannerView&, const AdImpression&>([this](IBannerView&, const AdImpression& impression) {
        Add("Banner Impression");
        Impressions.push_back(impression);
      }));
}

class AdSdkFixture::InputFeed final : public Engine::IEngineModule {
 public:
  void Feed(std::function<void()> feed) { _feed = std::move(feed); }
  void BeginFrame() override {
    Engine::Input::BeginFrame();
    // The feed is taken out before it runs, so it reports once and the following frames have no
    // input of their own.
    if (_feed) std::exchange(_feed, {})();
  }

 private:
  std::function<void()> _feed;
};

class AdSdkFixture::RenderAll final : public Engine::IEngineModule {
 public:
  explicit RenderAll(Engine::RecordingGraphics& graphics) : _graphics(graphics) {}
  void EndFrame() override {
    _graphics.BeginFrame(Engine::Color::Black());
    Engine::RenderPasses::RenderAll(_graphics);
    _graphics.EndFrame();
  }

 private:
  Engine::RecordingGraphics& _graphics;
};

void AdSdkFixture::SetUp() {
  Engine::Input::Reset();
  Engine::RenderPasses::Clear();
  _graphics = std::make_shared<Engine::RecordingGraphics>(kScreen);
  Engine::IGraphics::SetCurrent(_graphics);
}

void AdSdkFixture::TearDown() {
  _sdk.reset();
  // The application stops before the graphics are unset, so none of its frames runs without a
  // current backend.
  StopApplication();
  Engine::IGraphics::SetCurrent(nullptr);
  Engine::RenderPasses::Clear();
  Engine::Input::Reset();
}

void AdSdkFixture::Install(std::string_view settingsJson, SimulatedAdSdkOptions options) {
  WriteResource("Platform/AdSdkSettings.json", settingsJson);
  StartApplication();
  // Modules are added in the order a frame needs them: input first, so the SDK sees a tap in the
  // frame that reports it, and drawing last.
  _input = std::make_shared<InputFeed>();
  App().AddModule(_input);
  _sdk = SimulatedAdSdk::Install(App(), options);
  App().AddModule(std::make_shared<RenderAll>(*_graphics));
}

std::shared_ptr<IMediationManager> AdSdkFixture::BuildManager() {
  auto manager = AdSdk::Current().BuildManager();
  _log.Listen(*manager);
  return manager;
}

void AdSdkFixture::Frame(const std::function<void()>& feed) {
  _input->Feed(feed);
  App().RunFrame();
}

void AdSdkFixture::Tap(Engine::Vector2 position) {
  Frame([position] {
    Engine::Input::SetPointerPosition(position);
    Engine::Input::PressPointer();
  });
  Frame([] { Engine::Input::ReleasePointer(); });
}

Engine::Vector2 AdSdkFixture::CloseButton() const {
  const Engine::ScreenRect button = FullScreenAdLayout::For(kScreen).CloseButton;
  return button.Min + button.Size / 2.0f;
}

bool AdSdkFixture::RunUntil(const std::function<bool()>& done, double seconds) {
  const double until = Engine::Time::GetRealtimeSinceStartup() + seconds;
  // The condition is tested before the clock, so one that already holds runs no frame, and one
  // that comes true in the last allowed frame still counts.
  while (!done()) {
    if (Engine::Time::GetRealtimeSinceStartup() >= until) return false;
    Frame();
  }
  return true;
}

std::vector<std::string> AdSdkFixture::DrawnTexts() const {
  std::vector<std::string> texts;
  for (const auto& draw : _graphics->Draws()) {
    if (draw.IsText()) texts.push_back(draw.Text);
  }
  return texts;
}

}  // namespace Platform::Ads::Testing
