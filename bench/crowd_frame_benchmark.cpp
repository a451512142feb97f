// Frame cost of the crowd scene (see crowd_scene.h) headless: 300 characters walked by
// their transforms on kinematic bodies, 30 dynamic bodies falling on them and a HUD of 20
// labels, five of them rewritten every frame. And the cost of a frame over a chain of
// nested objects, which must grow with the number of objects, not with its square.

#include <benchmark/benchmark.h>

#include "bench/crowd_scene.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"

namespace {

Engine::ApplicationOptions BenchOptions() {
  Engine::ApplicationOptions options;
  options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  return options;
}

void BM_CrowdFrameHeadless(benchmark::State& state) {
  Engine::Application app(BenchOptions());
  Engine::Backends::InstallAll(app, false);
  const Bench::CrowdSceneSize size;
  Bench::BuildCrowdScene(size);
  // Long enough for every body to have fallen, landed and been dropped again.
  app.Advance(4.0);
  for (auto _ : state) app.RunFrame();
  state.counters["walkers"] = size.Walkers;
  state.counters["falling"] = size.Falling;
  state.counters["labels"] = size.Labels;
}
BENCHMARK(BM_CrowdFrameHeadless)->Unit(benchmark::kMicrosecond);

// A chain of `depth` objects, each a child of the one before, each with a sprite; the
// root turns every frame, so every world matrix below it changes.
class Spinner final : public Engine::Component {
 protected:
  void Update() override {
    _angle += 1.0f;
    GetTransform().SetLocalRotation(Engine::RotationZ(_angle));
  }

 private:
  float _angle = 0.0f;
};

void BM_NestedChainFrame(benchmark::State& state) {
  Engine::Application app(BenchOptions());
  Engine::Backends::InstallHeadless(app);
  Bench::CreateObject("Camera").AddComponent<Engine::Camera>();
  Engine::Transform* parent = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    Engine::GameObject& link = Bench::CreateObject("Link", nullptr, parent);
    link.GetTransform().SetLocalPosition({0.01f, 0.01f, 0.0f});
    Bench::AddSprite(link, "Sprites/Bomb", 0);
    if (parent == nullptr) link.AddComponent<Spinner>();
    parent = &link.GetTransform();
  }
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NestedChainFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
