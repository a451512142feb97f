#pragma once

// Owns the world and runs the frame:
//   input -> fixed steps (FixedUpdate, physics) -> Start -> Update -> routines ->
//   completed asynchronous work -> LateUpdate -> deferred destroys -> scene changes ->
//   render.
// While a module's content covers the screen (OnScreenCovered) a frame runs only the
// modules' steps: the game stands still under the cover.
// Tests and headless runs use the virtual clock:
//
//   Engine::Application app(options);          // virtual clock unless told otherwise
//   app.RunFrames(3);
//   app.Advance(2.5);                          // frames until 2.5 s have passed

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/os/quality_level_settings.h"
#include "engine/time/clock.h"
#include "engine/time/frame_pace.h"

namespace Engine {

class World;
class SceneManager;

struct ApplicationOptions {
  std::filesystem::path ResourcesRoot = "resources";
  // Where the preferences store and the run's other saved files live. Empty: a fresh
  // private folder for this run alone, removed when the application ends (tools,
  // benchmarks).
  std::filesystem::path DataDirectory;
  // A virtual clock moves 1 / TargetFrameRate per frame and never waits.
  bool VirtualClock = true;
  // The clock frame costs are measured on (FrameCost). Empty: the wall clock, whichever
  // clock drives the game; tests pass one they move themselves.
  std::shared_ptr<const IClock> FrameCostClock;
  // Frames per second, 1 to 1000. A value outside is an error line and the default.
  int TargetFrameRate = kDefaultTargetFrameRate;
  // Seconds of one physics step, 0.001 to 1. A value outside is an error line and the
  // default.
  float FixedDeltaTime = kDefaultFixedDeltaTime;
  // The project's quality levels and the one the run starts at (GraphicsQuality).
  std::vector<QualityLevelSettings> QualityLevels = DefaultQualityLevels();
  int QualityLevel = kDefaultQualityLevel;

  static constexpr int kDefaultTargetFrameRate = 60;
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
};

class Application final : public IModuleHost, public IApplicationEvents, public IFramePace {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  World& GetWorld() { return *_world; }
  SceneManager& GetScenes() { return *_scenes; }
  const ApplicationOptions& Options() const { return _options; }
  void AddModule(std::shared_ptr<IEngineModule> module) override;
  IApplicationEvents& Events() override { return *this; }
  const std::filesystem::path& DataPath() const override { return _dataPath; }

  // One frame, as long as the clock says has passed since the previous one.
  void RunFrame();
  void RunFrames(int count);
  // Runs frames until `seconds` of clock time have passed.
  void Advance(double seconds);
  // Runs frames until Quit, pacing them to the target frame rate on a real clock. While
  // paused without RunInBackground the game stands still: only the modules' frame starts
  // run (so the window notices its return), a few times a second. In a browser the tab's
  // animation frames run the frames instead, and Run never returns to its caller (whose
  // frame stays allocated): the page runs on.
  void Run();

  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  void OnQuitRequested() override { Quit(); }

  // Pause and resume of the application (focus lost, minimised), told to every component.
  // Under a screen cover the components already stand paused; they hear of the change
  // when the cover goes.
  void SetPaused(bool paused);
  // Paused, or held under a screen cover: what the components last heard.
  bool IsPaused() const { return _paused || _covered; }
  void OnPauseChanged(bool paused) override { SetPaused(paused); }
  void OnScreenCovered(bool covered) override;

  int GetTargetFrameRate() const { return _options.TargetFrameRate; }
  // Outside 1 to 1000: an error line and the default.
  void SetTargetFrameRate(int framesPerSecond) override;
  bool GetRunInBackground() const { return _runInBackground; }
  void SetRunInBackground(bool run) override { _runInBackground = run; }

  // Ends the run: every component hears OnApplicationQuit, then the loaded scenes and
  // the persistent objects are destroyed. Also done by the destructor.
  void Shutdown();

 private:
  // The frame's work, which FrameCost measures.
  void RunFrameSteps();
  void RunFixedSteps();
  void RunHeldFrame(double realSeconds);
  void Idle();
  double FrameLength() const;

  ApplicationOptions _options;
  std::filesystem::path _dataPath;
  // The run's private data folder, removed at the end; empty when the caller named one.
  std::filesystem::path _privateDataPath;
  std::unique_ptr<IClock> _clock;
  std::unique_ptr<World> _world;
  std::unique_ptr<SceneManager> _scenes;
  std::vector<std::shared_ptr<IEngineModule>> _modules;
  double _lastFrameAt = 0;
  double _fixedAccumulator = 0;
  bool _quitRequested = false;
  bool _paused = false;
  bool _covered = false;
  bool _runInBackground = false;
  bool _shutDown = false;
};

}  // namespace Engine
