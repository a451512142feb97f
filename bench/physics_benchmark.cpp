// Physics steps over a pile of dynamic circles resting on a row of kinematic boxes, the
// boxes either moved by their transforms each step (as game code moves characters) or
// standing still. One box per four circles; the argument is the number of bodies, and
// a static wall at each end of the row keeps the circles on it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/application.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBoxSpacing = 2.0f;

class CirclesOverBoxes {
 public:
  explicit CirclesOverBoxes(int bodies) : _physics(Engine::Physics2D::Install(_application)) {
    const int boxes = bodies / 5;
    const float rowEnd = static_cast<float>(boxes) * kBoxSpacing - kBoxSpacing / 2.0f;
    for (const float wallX : {-kBoxSpacing / 2.0f - 0.3f, rowEnd + 0.3f}) {
      Engine::GameObject* wall = Engine::GameObject::Create("Wall");
      wall->GetTransform().SetPosition({wallX, 2.0f, 0.0f});
      wall->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 6.0f});
    }
    for (int i = 0; i < boxes; ++i) {
      Engine::GameObject* box = Engine::GameObject::Create("Box");
      box->GetTransform().SetPosition({static_cast<float>(i) * kBoxSpacing, 0.0f, 0.0f});
      box->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
      box->AddComponent<Engine::BoxCollider2D>()->SetSize({1.9f, 0.5f});
      _boxes.push_back(&box->GetTransform());
    }
    for (int i = 0; i < bodies - boxes; ++i) {
      Engine::GameObject* circle = Engine::GameObject::Create("Circle");
      const float column = static_cast<float>(i % boxes) * kBoxSpacing + 0.1f * static_cast<float>(i % 7);
      circle->GetTransform().SetPosition({column, 1.0f + 0.7f * static_cast<float>(i / boxes), 0.0f});
      circle->AddComponent<Engine::Rigidbody2D>();
      circle->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.3f);
    }
    // Let the pile land before measuring.
    for (int i = 0; i < 150; ++i) Step(true);
  }

  void Step(bool walk) {
    if (walk) {
      _time += kStep;
      for (std::size_t i = 0; i < _boxes.size(); ++i) {
        const float bob = 0.2f * std::sin(3.0f * _time + 0.3f * static_cast<float>(i));
        _boxes[i]->SetPosition({static_cast<float>(i) * kBoxSpacing, bob, 0.0f});
      }
    }
    _physics.FixedStep(kStep);
  }

  std::size_t BodyCount() const { return _physics.GetBodyCount(); }

 private:
  Engine::Application _application;
  Engine::Physics2D& _physics;
  std::vector<Engine::Transform*> _boxes;
  float _time = 0.0f;
};

void Run(benchmark::State& state, bool walk) {
  CirclesOverBoxes scene(static_cast<int>(state.range(0)));
  // Standing still, the pile comes to rest and Box2D lets it sleep.
  if (!walk) {
    for (int i = 0; i < 500; ++i) scene.Step(false);
  }
  for (auto _ : state) scene.Step(walk);
  state.counters["bodies"] = static_cast<double>(scene.BodyCount());
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StepWithWalkingBoxes(benchmark::State& state) { Run(state, true); }
void BM_StepWithStillBoxes(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_StepWithWalkingBoxes)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepWithStillBoxes)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
