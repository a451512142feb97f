#pragma once

// A headless application with the simulated ad SDK installed as a game would have it:
// input fed at the start of each frame as a window feeds it, the SDK, then a recording
// graphics backend (540 x 960 px) that draws every render pass at the end of the frame.
// Settings are written before the SDK is installed:
//
//   Install(R"({"FailRate": 0, "InterstitialLoadSeconds": 1})");
//   auto manager = BuildManager();
//   App().Advance(1.0);
//   Tap(CloseButton());

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/mediation_manager.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "tests/common/engine_fixture.h"
#include "engine/render/recording_graphics.h"

namespace Platform::Ads::Testing {

// Every notification of a manager as a line ("Rewarded Completed", "Banner Failed NoFill"),
// with the impressions in order.
class NotificationLog {
 public:
  void Listen(IMediationManager& manager);
  void Listen(IBannerView& banner);

  std::vector<std::string> Lines;
  std::vector<AdImpression> Impressions;
  // Whether a component's step is running; a line delivered then says so.
  std::function<bool()> InsideComponentStep = [] { return false; };

 private:
  void Add(std::string line);
  void ListenFullScreen(FullScreenAdEvents& events, const std::string& format);
};

class AdSdkFixture : public Engine::Testing::EngineFixture {
 protected:
  static constexpr Engine::Vector2 kScreen{540.0f, 960.0f};

  void SetUp() override;
  void TearDown() override;

  // Writes the settings asset, starts the application and installs the SDK.
  void Install(std::string_view settingsJson = "{}", SimulatedAdSdkOptions options = {});
  std::shared_ptr<IMediationManager> BuildManager();

  SimulatedAdSdk& Sdk() { return *_sdk; }
  Engine::RecordingGraphics& Graphics() { return *_graphics; }
  NotificationLog& Log() { return _log; }

  // One frame, with `feed` reporting input at its start.
  void Frame(const std::function<void()>& feed = {});
  // Down in one frame, up in the next.
  void Tap(Engine::Vector2 position);
  Engine::Vector2 CloseButton() const;
  Engine::Vector2 ScreenMiddle() const { return kScreen / 2.0f; }
  // Frames until `done` holds, at most `seconds` of clock time; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60);
  // The texts drawn in the last frame.
  std::vector<std::string> DrawnTexts() const;

 private:
  class InputFeed;
  class RenderAll;

  std::shared_ptr<Engine::RecordingGraphics> _graphics;
  std::shared_ptr<InputFeed> _input;
  std::shared_ptr<SimulatedAdSdk> _sdk;
  NotificationLog _log;
};

}  // namespace Platform::Ads::Testing
