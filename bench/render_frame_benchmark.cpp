// Frame cost of a scene of 1,000 sprites: the whole frame (input, steps, world pass,
// drawing) with the null backend, and with the SDL window when a display is there.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "engine/app/application.h"
#include "engine/backends/backends.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace {

constexpr int kSprites = 1000;

Engine::ApplicationOptions BenchOptions() {
  Engine::ApplicationOptions options;
  options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  return options;
}

// Sprites scattered over the camera's view, in a few sorting orders, some scrolling.
void BuildScene() {
  Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  const char* sprites[] = {"Sprites/Bomb", "Sprites/Character", "Sprites/Background"};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-2.8f, 2.8f);
  std::uniform_real_distribution<float> y(-5.0f, 5.0f);
  std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
  for (int i = 0; i < kSprites; ++i) {
    auto* object = Engine::GameObject::Create("Sprite");
    object->GetTransform().SetPosition({x(random), y(random), 0});
    object->GetTransform().SetRotation(Engine::RotationZ(angle(random)));
    object->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Resources::Load<Engine::Sprite>(sprites[i % 3]));
    renderer->SetSortingOrder(i % 5);
    if (i % 10 == 0) renderer->GetMaterial().SetTextureOffset({0.5f, 0.25f});
  }
}

void RunFrames(benchmark::State& state, Engine::Application& app) {
  BuildScene();
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
  state.counters["sprites"] = kSprites;
  state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_HeadlessFrame(benchmark::State& state) {
  Engine::Application app(BenchOptions());
  Engine::Backends::InstallHeadless(app);
  RunFrames(state, app);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window backend needs one");
    return;
  }
  Engine::Application app(BenchOptions());
  Engine::WindowOptions window;
  // Measures the drawing, not the wait for the display.
  window.VSync = false;
  if (!Engine::Backends::InstallWindowed(app, window)) {
    state.SkipWithError("no window could be opened");
    return;
  }
  RunFrames(state, app);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
