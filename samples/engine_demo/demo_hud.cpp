/*
 * Links the slider to the rain's interval and rewrites the label every frame from the current hits
 * and pace. Each reference is tested before use, so the component works with some of them unset.
 */
#include "samples/engine_demo/demo_hud.h"

#include <fmt/format.h>

#include "engine/console/console.h"
#include "engine/scene/component_registry.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoHud)

void DemoHud::Start() {
  if (auto* pace = _pace.Get(); pace && _rain) {
    // The slider takes the rain's pace silently and before subscribing, so setting up doesn't send
    // a change back to the rain.
    pace->SetValueWithoutNotify(_rain->GetInterval());
    pace->GetOnValueChanged().Subscribe(ENGINE_ACTION(&DemoHud::OnPaceChanged));
  }
}

void DemoHud::OnDestroy() {
  // Names the same action as Start, so the slider doesn't keep calling a destroyed component.
  if (auto* pace = _pace.Get()) pace->GetOnValueChanged().Unsubscribe(ENGINE_ACTION(&DemoHud::OnPaceChanged));
}

void DemoHud::OnApplicationQuit() {
  // Headless runs have no label to read: say how it went.
  if (auto* stats = _stats.Get()) Engine::Console::Log(fmt::format("Engine demo: {} hits", stats->GetHits()));
}

void DemoHud::OnPaceChanged(float seconds) {
  if (auto* rain = _rain.Get()) rain->SetInterval(seconds);
}

void DemoHud::Update() {
  auto* label = _label.Get();
  if (label == nullptr) return;
  const int hits = _stats ? _stats->GetHits() : 0;
  const float interval = _rain ? _rain->GetInterval() : 0.0f;
  label->SetText(fmt::format("Hits: <color=#FFD54FFF>{}</color>\nA drop every {:.2f} s", hits, interval));
}

}  // namespace Samples::EngineDemo
