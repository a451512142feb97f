// Resident memory of a windowed run whose HUD rewrites a label every frame: the run lasts
// the argument's seconds of real time at the target frame rate; the counters give the
// resident set after the first minute and at the end, and the growth between them.
// Needs a display (Xvfb will do); bench/text_memory.sh runs it there for three minutes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "bench/crowd_scene.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Notes the resident set once a minute has passed, and ends the run at its length.
class MemoryWatch final : public Engine::Component {
 public:
  void Configure(double seconds) { _length = seconds; }
  double AfterFirstMinute() const { return _afterFirstMinute; }
  long Frames() const { return _frames; }

 protected:
  void Update() override {
    ++_frames;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startedAt).count();
    if (_afterFirstMinute == 0 && now >= 60.0) _afterFirstMinute = ResidentMegabytes();
    if (now >= _length) Engine::Application::Current()->Quit();
  }

 private:
  double _length = 180.0;
  std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
  double _afterFirstMinute = 0.0;
  long _frames = 0;
};

void BM_ChangingLabelMemory(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window backend needs one");
    return;
  }
  for (auto _ : state) {
    Engine::ApplicationOptions options;
    options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
    options.VirtualClock = false;
    Engine::Application app(options);
    if (!Engine::Backends::InstallAll(app, true)) {
      state.SkipWithError("no window could be opened");
      return;
    }
    Bench::CrowdSceneSize size;
    size.Walkers = 0;
    size.Falling = 0;
    size.ChangingLabels = 1;
    Bench::BuildCrowdScene(size);
    auto* watch = Bench::CreateObject("MemoryWatch").AddComponent<MemoryWatch>();
    watch->Configure(static_cast<double>(state.range(0)));
    // A virtual display gives the window no focus: run on regardless.
    app.SetRunInBackground(true);
    app.Run();
    const double atEnd = ResidentMegabytes();
    state.counters["rss_1min_MB"] = watch->AfterFirstMinute();
    state.counters["rss_end_MB"] = atEnd;
    state.counters["growth_MB"] = atEnd - watch->AfterFirstMinute();
    state.counters["frames"] = static_cast<double>(watch->Frames());
  }
}
BENCHMARK(BM_ChangingLabelMemory)->Arg(180)->Arg(70)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
