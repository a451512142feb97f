#include "game/cli/game_runner.h"

#include <csignal>
#include <cstdio>
#include <optional>

#include "engine/app/application.h"
#include "engine/app/engine_settings.h"
#include "engine/backends/backends.h"
#include "engine/console/console.h"
#include "engine/os/culture_info.h"
#include "engine/os/graphics_quality.h"
#include "engine/os/random.h"
#include "engine/prefs/data_directory_lock.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "framework/developer_overlay/developer_overlay.h"
#include "game/autoplay/autoplay_player.h"
#include "game/cli/exit_codes.h"
#include "game/cli/run_summary.h"
#include "game/cli/run_trace.h"
#include "game/tally/run_tally.h"
#include "platform/stand_ins/stand_ins.h"

namespace App::Cli {

namespace {

volatile std::sig_atomic_t s_stopRequested = 0;

void RequestStop(int) { s_stopRequested = 1; }

// Ends the run at its limits, or when a stop signal (Ctrl-C, SIGTERM, SIGHUP) arrived.
class RunLimit final : public Engine::IEngineModule {
 public:
  RunLimit(Engine::Application& application, const LaunchOptions& options)
      : _application(application), _frames(options.Frames), _seconds(options.Seconds) {}

  // Also while the game stands paused, so a signal is heard then too.
  void BeginFrame() override {
    if (s_stopRequested != 0) _application.Quit();
  }
  void EndFrame() override {
    const bool framesDone = _frames && Engine::Time::GetFrameCount() >= *_frames;
    const bool secondsDone = _seconds && Engine::Time::GetRealtimeSinceStartup() >= *_seconds - 1e-9;
    if (framesDone || secondsDone || s_stopRequested != 0) _application.Quit();
  }

 private:
  Engine::Application& _application;
  std::optional<long> _frames;
  std::optional<double> _seconds;
};

bool WriteScreenshot(const std::filesystem::path& file) {
  Engine::IGraphics* graphics = Engine::IGraphics::Current();
  if (graphics != nullptr && graphics->SaveScreenshot(file)) return true;
  Engine::Console::LogError("No screenshot written to '" + file.string() + "'");
  return false;
}

// From the start of the first scene to the end of the run; fills `summary` when asked
// for, just before the tear-down.
int Play(const LaunchOptions& options, const Engine::EngineSettings& engine, bool windowed,
         const std::shared_ptr<RunTrace>& trace, std::optional<RunSummary>& summary) {
  Engine::ApplicationOptions applicationOptions;
  applicationOptions.ResourcesRoot = options.ResourcesRoot;
  applicationOptions.DataDirectory = options.DataDirectory;
  applicationOptions.VirtualClock = !windowed;
  applicationOptions.TargetFrameRate = engine.TargetFrameRate;
  applicationOptions.FixedDeltaTime = engine.FixedDeltaTime;
  applicationOptions.QualityLevels = engine.QualityLevels;
  applicationOptions.QualityLevel = engine.QualityLevel;
  Engine::Application application(applicationOptions);
  Engine::WindowOptions window;
  window.VSync = Engine::GraphicsQuality::GetLevel().VSyncCount > 0;
  window.ReadableFrames = !options.Screenshot.empty();
  if (options.WindowSize.size() == 2) {
    window.Width = options.WindowSize[0];
    window.Height = options.WindowSize[1];
  }
  const bool hasWindow = Engine::Backends::InstallAll(application, windowed, window);
  if (windowed && !hasWindow) Engine::Console::LogWarning("No window could be opened; running without one");
  // Nobody is there to close a full-screen ad without a window, nor while the bot plays.
  Platform::InstallStandIns(application, {.AutoCloseAds = !hasWindow || options.Autoplay});
  application.AddModule(std::make_shared<RunLimit>(application, options));
  if (options.Autoplay) application.AddModule(std::make_shared<Scripts::Autoplay::AutoplayPlayer>());
  // Last, so that it sees what every other module did in the frame.
  if (trace) application.AddModule(trace);
  Scripts::Tally::RunTally::Reset();

  Kivo::Developer::DeveloperOverlay::Create(options.Overlay);

  const std::string scene = options.Scene.empty() ? engine.FirstScene : options.Scene;
  if (!Engine::SceneManager::LoadScene(scene)) {
    Engine::Console::LogError("No scene '" + scene + "' in " + (options.ResourcesRoot / "Scenes").string());
    return kExitFailure;
  }
  application.Run();
  const bool screenshotFailed = !options.Screenshot.empty() && !WriteScreenshot(options.Screenshot);
  const bool traceFailed = trace && !trace->Finish();
  if (options.Summary) summary = RunSummary::Gather();
  application.Shutdown();
  return screenshotFailed || traceFailed ? kExitFailure : kExitSuccess;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
  if (options.ResourcesRoot.empty()) {
    std::string tried;
    for (const auto& candidate : ResourcesCandidates())
      tried += (tried.empty() ? "'" : ", '") + candidate.string() + "'";
    if (tried.empty()) tried = "no folder: the executable's own is unknown";
    Engine::Console::LogError("No resources folder found (tried " + tried + "); name one with --resources DIR");
    return kExitFailure;
  }
  if (!options.Culture.empty()) Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName(options.Culture));
  if (options.Seed) Engine::Random::InitState(*options.Seed);
  // Running headless on the virtual clock against the real save is never a surprise.
  if (!options.Headless && !HasDisplay()) {
    Engine::Console::LogError(
        "No display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless to play "
        "without a window");
    return kExitUsage;
  }
  // A closed terminal ends the run as Ctrl-C does: normally, so the progress is saved.
  for (const int stopSignal : {SIGINT, SIGTERM, SIGHUP}) std::signal(stopSignal, RequestStop);
  // A reader that stops reading (`kivo-game --summary | head -1`) fails the writes that
  // follow, and the run goes on to its end and its final save.
  std::signal(SIGPIPE, SIG_IGN);
  const Engine::DataDirectoryLock lock(options.DataDirectory);
  if (lock.GetState() == Engine::DataDirectoryLock::State::HeldElsewhere) {
    Engine::Console::LogError(lock.Problem());
    return kExitFailure;
  }
  if (lock.GetState() == Engine::DataDirectoryLock::State::Unavailable) {
    Engine::Console::LogWarning(lock.Problem() + "; the game goes on without the lock");
  }

  std::shared_ptr<RunTrace> trace;
  if (!options.Trace.empty() && !(trace = RunTrace::Open(options.Trace))) return kExitFailure;

  Engine::Resources::SetRoot(options.ResourcesRoot);
  const auto settings = Engine::Resources::Load<Engine::EngineSettings>("EngineSettings");
  const Engine::EngineSettings defaults;
  const Engine::EngineSettings& engine = settings ? *settings : defaults;

  std::optional<RunSummary> summary;
  const int exitCode = Play(options, engine, !options.Headless, trace, summary);
  // After the application is gone, so that no line of its tear-down follows.
  if (summary) std::printf("%s\n", summary->ToJson().c_str());
  return exitCode;
}

}  // namespace App::Cli
