#pragma once

// The engine demo's label and slider: the label shows the hits and the rain's pace,
// the slider sets the pace.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "samples/engine_demo/demo_rain.h"
#include "samples/engine_demo/demo_stats.h"

namespace Samples::EngineDemo {

class DemoHud final : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void OnPaceChanged(float seconds);

  Engine::Ref<Engine::Text> _label;
  Engine::Ref<Engine::Slider> _pace;
  Engine::Ref<DemoRain> _rain;
  Engine::Ref<DemoStats> _stats;

  ENGINE_NAMED_FIELDS((Label, _label), (Pace, _pace), (Rain, _rain), (Stats, _stats))
};

}  // namespace Samples::EngineDemo
