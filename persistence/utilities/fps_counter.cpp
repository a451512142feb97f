#include "persistence/utilities/fps_counter.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "persistence/translations/localization_extensions.h"

namespace Kivo::Utilities {

ENGINE_COMPONENT(FpsCounter)

void FpsCounter::Awake() {
  _fpsUI = GetComponent<Engine::Text>();
  if (_fpsUI == nullptr) Error("'FpsCounter' on '" + GetGameObject().GetName() + "' needs a Text label", true);
  _fpsText = Extensions::LocalizationExtensions::ToLocalization(_fpsKey);
  _startTime = Engine::Time::GetTimeAsDouble();
  Show();
}

void FpsCounter::Update() {
  ++_count;
  const double now = Engine::Time::GetTimeAsDouble();
  if (now >= _startTime + 1.0) {
    _fps = _count;
    _startTime = now;
    _count = 0;
    Show();
  }
}

// The label changes only when the rate does, so a frame costs no text of its own.
void FpsCounter::Show() {
  if (_fpsUI != nullptr) _fpsUI->SetText(fmt::format("{0}: {1}", _fpsText, _fps));
}

}  // namespace Kivo::Utilities
