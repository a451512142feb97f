#include "engine/app/application.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "engine/console/console.h"
#include "engine/core/main_thread.h"
#include "engine/core/screen_cover.h"
#include "engine/core/task.h"
#include "engine/os/graphics_quality.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/time/frame_cost.h"
#include "engine/time/time.h"

namespace Engine {

namespace {

Application* s_current = nullptr;
// More steps than this in one frame means the game cannot keep up; the rest is dropped.
constexpr int kMaxFixedStepsPerFrame = 8;

// A folder only this run can reach (mode 0700), for runs that name no data directory;
// empty, after an error line, when none can be made.
std::filesystem::path MakePrivateDataFolder() {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "kivo-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) return pattern;
  Console::LogError("Application: no private data folder could be made as '" + pattern + "'");
  return {};
}

// A setting outside [low, high] (NaN included) is an error line and the default.
template <class T>
T Checked(const char* name, T value, T low, T high, T fallback) {
  if (value >= low && value <= high) return value;
  Console::LogError(
      fmt::format("Application: {} {} is outside {} to {}; {} is used", name, value, low, high, fallback));
  return fallback;
}

int CheckedFrameRate(int framesPerSecond) {
  return Checked("TargetFrameRate", framesPerSecond, 1, 1000, ApplicationOptions::kDefaultTargetFrameRate);
}

}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  if (_options.VirtualClock) {
    _clock = std::make_unique<VirtualClock>();
  } else {
    _clock = std::make_unique<RealClock>();
  }
  _options.TargetFrameRate = CheckedFrameRate(_options.TargetFrameRate);
  _options.FixedDeltaTime =
      Checked("FixedDeltaTime", _options.FixedDeltaTime, 0.001f, 1.0f, ApplicationOptions::kDefaultFixedDeltaTime);
  Time::Reset();
  FrameCost::Reset(_options.FrameCostClock ? _options.FrameCostClock : std::make_shared<RealClock>());
  Time::SetFixedDeltaTime(_options.FixedDeltaTime);
  GraphicsQuality::SetLevels(_options.QualityLevels, _options.QualityLevel);
  MainThread::Clear();
  ScreenCover::s_shown = false;
  Resources::SetRoot(_options.ResourcesRoot);
  _dataPath = _options.DataDirectory;
  if (_dataPath.empty()) {
    _privateDataPath = MakePrivateDataFolder();
    _dataPath = _privateDataPath.empty() ? std::filesystem::path("kivo-run") : _privateDataPath;
  }
  PlayerPrefs::Open(_dataPath);
  _world = std::make_unique<World>();
  _scenes = std::make_unique<SceneManager>(*_world);
  s_current = this;
}

Application::~Application() {
  Shutdown();
  // Last in, first out: a module may stand on one added before it (the sound device's
  // thread on the window's video system).
  while (!_modules.empty()) _modules.pop_back();
  _scenes.reset();
  _world.reset();
  MainThread::Clear();
  // What still waited can never resume now; it goes, with all it holds, as the run does.
  DestroyWaitingTasks();
  ScreenCover::s_shown = false;
  if (s_current == this) s_current = nullptr;
  if (!_privateDataPath.empty()) {
    PlayerPrefs::Close();
    std::error_code error;
    std::filesystem::remove_all(_privateDataPath, error);
  }
}

Application* Application::Current() { return s_current; }

void Application::AddModule(std::shared_ptr<IEngineModule> module) { _modules.push_back(std::move(module)); }

void Application::SetTargetFrameRate(int framesPerSecond) {
  _options.TargetFrameRate = CheckedFrameRate(framesPerSecond);
}

double Application::FrameLength() const { return 1.0 / _options.TargetFrameRate; }

void Application::RunFrame() {
  const double started = FrameCost::Now();
  RunFrameSteps();
  FrameCost::Record(FrameCost::Now() - started);
}

void Application::RunFrameSteps() {
  if (auto* virtualClock = dynamic_cast<VirtualClock*>(_clock.get())) virtualClock->Advance(FrameLength());
  const double now = _clock->Now();
  const double realSeconds = now - _lastFrameAt;
  _lastFrameAt = now;
  if (_covered) {
    RunHeldFrame(realSeconds);
    return;
  }
  Time::BeginFrame(realSeconds);

  for (auto& module : _modules) module->BeginFrame();
  RunFixedSteps();
  _world->RunStarts();
  _world->Update();
  _world->Routines().Tick();
  MainThread::RunPending();
  _world->LateUpdate();
  _world->FlushDestroyed();
  _scenes->Update();
  for (auto& module : _modules) module->EndFrame();
}

void Application::RunFixedSteps() {
  const float step = Time::GetFixedDeltaTime();
  _fixedAccumulator += Time::GetDeltaTime();
  int steps = 0;
  while (_fixedAccumulator >= step && steps < kMaxFixedStepsPerFrame) {
    Time::SetInFixedStep(true);
    _world->RunStarts();
    _world->FixedUpdate();
    for (auto& module : _modules) module->FixedStep(step);
    Time::SetInFixedStep(false);
    _fixedAccumulator -= step;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) _fixedAccumulator = std::min<double>(_fixedAccumulator, step);
}

// Real time passes and the screen is drawn, but nothing of the game runs: no physics
// step, component step, routine or queued continuation, and the game clock stays.
void Application::RunHeldFrame(double realSeconds) {
  Time::BeginHeldFrame(realSeconds);
  for (auto& module : _modules) module->BeginFrame();
  for (auto& module : _modules) module->EndFrame();
}

void Application::RunFrames(int count) {
  for (int i = 0; i < count && !_quitRequested; ++i) RunFrame();
}

void Application::Advance(double seconds) {
  const double until = _clock->Now() + seconds - 1e-9;
  while (_clock->Now() < until && !_quitRequested) RunFrame();
}

void Application::SetPaused(bool paused) {
  _paused = paused;
  if (_covered) return;
  const PlayerPrefs::DurableSaves durable(paused);
  _world->BroadcastApplicationPause(paused);
}

void Application::OnScreenCovered(bool covered) {
  if (covered == _covered) return;
  _covered = covered;
  ScreenCover::s_shown = covered;
  if (_paused) return;
  const PlayerPrefs::DurableSaves durable(covered);
  _world->BroadcastApplicationPause(covered);
}

void Application::Shutdown() {
  if (_shutDown) return;
  _shutDown = true;
  const PlayerPrefs::DurableSaves durable;
  _world->BroadcastApplicationQuit();
  _world->UnloadLoadedScenes();
  _world->UnloadScene(_world->GetPersistentScene());
  _world->FlushDestroyed();
}

}  // namespace Engine
