// The engine's side of drawing a frame, without a driver: 1,000 rotated sprites (see
// sprite_scene.h) and a canvas of 20 labels, five of them rewritten every frame (see
// crowd_scene.h), drawn through the recording backend, which keeps each call and draws
// nothing. A frame is the whole frame: the world pass (sorting, culling, the quads'
// corners), the canvas's layout and its text, and the recording of every call.
// Counters in microseconds (see frame_costs.h), and the calls of one frame.

#include <benchmark/benchmark.h>

#include "bench/crowd_scene.h"
#include "bench/frame_costs.h"
#include "bench/sprite_scene.h"
#include "engine/app/application.h"
#include "engine/render/recording_graphics.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_module.h"

namespace {

constexpr int kFrames = 6000;

void BM_RenderPassRecorded(benchmark::State& state) {
  Engine::ApplicationOptions options;
  options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  Engine::Application app(options);
  auto graphics = std::make_shared<Engine::RecordingGraphics>(Engine::Vector2(540.0f, 960.0f));
  app.AddModule(std::make_shared<Engine::RenderModule>(graphics));
  app.AddModule(std::make_shared<Engine::UiModule>());
  Bench::BuildSpriteScene();
  Bench::BuildHud({});
  app.RunFrame();
  Bench::FrameCosts costs(app);
  for (auto _ : state) costs.Measure([&] { app.RunFrame(); });
  costs.Report(state);
  const auto& draws = graphics->Draws();
  const auto texts = std::count_if(draws.begin(), draws.end(), [](const auto& draw) { return draw.IsText(); });
  state.counters["quads"] = static_cast<double>(draws.size()) - static_cast<double>(texts);
  state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_RenderPassRecorded)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
