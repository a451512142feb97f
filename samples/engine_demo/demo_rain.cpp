/*
 * Spawns drops from a prefab, one at a time in an endless coroutine or several at once through
 * Burst; both go through Drop.
 */
#include "samples/engine_demo/demo_rain.h"

#include "engine/os/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/method_registry.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoRain)
ENGINE_METHODS(DemoRain, Burst)

void DemoRain::Start() { StartCoroutine(Rain()); }

Engine::Routine DemoRain::Rain() {
  while (true) {
    Drop();
    // The interval is read anew for each wait, so a changed pace applies from the next wait on.
    co_await Engine::WaitForSeconds(_interval);
  }
}

void DemoRain::Burst() {
  for (int i = 0; i < _burstCount; ++i) Drop();
}

void DemoRain::Drop() {
  if (!_drop) return;
  // With a spread of 2.5, x falls between -2.5 and 2.5.
  const Engine::Vector3 position(Engine::Random::Range(-_spread, _spread), _height, 0.0f);
  Engine::Instantiate(_drop, position, Engine::RotationZ(Engine::Random::Range(0.0f, 360.0f)));
}

}  // namespace Samples::EngineDemo
