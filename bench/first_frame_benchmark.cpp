// Start to first frame in a window: the application, the SDL window and renderer, the
// crowd scene (see crowd_scene.h) and one frame drawn and presented. Each iteration opens
// the video system and the window anew. Needs a display (Xvfb will do).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/crowd_scene.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window backend needs one");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Engine::ApplicationOptions options;
    options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
    options.VirtualClock = false;
    auto app = std::make_unique<Engine::Application>(options);
    if (!Engine::Backends::InstallAll(*app, true)) {
      state.SkipWithError("no window could be opened");
      return;
    }
    Bench::BuildCrowdScene({});
    app->RunFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    app.reset();
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
