// Frame cost of the engine demo scene grown to 1,000 sprites of which 300 are physics
// bodies: the whole frame (input, UI, physics steps, components, routines, drawing),
// headless and, when a display is there, in the SDL window.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/application.h"
#include "engine/backends/backends.h"
#include "engine/os/random.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kBodies = 300;

Engine::ApplicationOptions BenchOptions() {
  Engine::ApplicationOptions options;
  options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  return options;
}

Engine::GameObject* AddSprite(const char* sprite, const Engine::Vector3& position, int order) {
  auto* object = Engine::GameObject::Create("Sprite");
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(Engine::Resources::Load<Engine::Sprite>(sprite));
  renderer->SetSortingOrder(order);
  return object;
}

// The demo scene (its own rain keeps about fifteen drops falling), with the bodies piled
// in a box and the plain sprites scattered over the view.
void BuildScene() {
  Engine::Random::InitState(3);
  Engine::SceneManager::LoadScene("EngineDemo");
  for (int i = 0; i < kBodies; ++i) {
    const Engine::Vector3 position(-2.4f + 0.3f * static_cast<float>(i % 16), -2.0f + 0.3f * static_cast<float>(i / 16), 0);
    auto* body = AddSprite("Sprites/Bomb", position, 4);
    body->AddComponent<Engine::Rigidbody2D>();
    body->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.45f);
  }
  for (int i = kBodies; i < kSprites; ++i) {
    AddSprite("Sprites/Character", {Engine::Random::Range(-2.8f, 2.8f), Engine::Random::Range(-5.0f, 5.0f), 0}, i % 5);
  }
}

void RunFrames(benchmark::State& state, Engine::Application& app) {
  BuildScene();
  app.Advance(2.0);
  for (auto _ : state) app.RunFrame();
  state.counters["sprites"] = kSprites;
  state.counters["bodies"] = kBodies;
}

void BM_EngineDemoHeadless(benchmark::State& state) {
  Engine::Application app(BenchOptions());
  Engine::Backends::InstallAll(app, false);
  RunFrames(state, app);
}
BENCHMARK(BM_EngineDemoHeadless)->Unit(benchmark::kMicrosecond);

void BM_EngineDemoWindow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window backend needs one");
    return;
  }
  auto options = BenchOptions();
  options.VirtualClock = true;
  Engine::Application app(options);
  Engine::WindowOptions window;
  window.VSync = false;
  if (!Engine::Backends::InstallAll(app, true, window)) {
    state.SkipWithError("no window could be opened");
    return;
  }
  RunFrames(state, app);
}
BENCHMARK(BM_EngineDemoWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
