/*
 * Animates a window's appearance from its age since it was enabled. OnEnable resets the age and
 * draws the first frame, Update advances it, and Show turns the progress from 0 to 1 into dim
 * alpha and panel scale.
 */
#include "game/ui/windows/window_appear.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::UI {

ENGINE_COMPONENT(WindowAppear)

namespace {

// Past 1 on the way and back to exactly 1 at the end (the "back" ease).
float Overshoot(float t) {
  constexpr float kBack = 1.70158f;
  const float s = t - 1.0f;
  // At t = 0 this gives 0, at 0.5 about 1.088 and at 1 exactly 1; with a start scale of 0.9 the
  // panel is then at 0.9, about 1.009 and 1.
  return 1.0f + (kBack + 1.0f) * s * s * s + kBack * s * s;
}

}  // namespace

void WindowAppear::Awake() {
  _dim = GetComponent<Engine::Image>();
  // Kept because Show overwrites the image's alpha, so the template's value could not be read back
  // later.
  if (_dim != nullptr) _dimAlpha = _dim->GetColor().a;
}

void WindowAppear::OnEnable() {
  _age = 0;
  // Without a fade time Update returns at once, so the finished state must be drawn here.
  Show(_fadeTime > 0 ? 0.0f : 1.0f);
}

void WindowAppear::Update() {
  if (!IsAppearing()) return;
  _age += Engine::Time::GetUnscaledDeltaTime();
  // The cap makes the last step land on exactly 1 even when a frame runs past the fade time.
  Show(_fadeTime > 0 ? std::min(1.0f, _age / _fadeTime) : 1.0f);
}

void WindowAppear::Show(float progress) {
  if (_dim != nullptr) {
    Engine::Color color = _dim->GetColor();
    color.a = _dimAlpha * progress;
    _dim->SetColor(color);
  }
  if (auto* panel = _panel.Get()) {
    const float scale = _startScale + (1.0f - _startScale) * Overshoot(progress);
    panel->SetLocalScale({scale, scale, 1.0f});
  }
}

}  // namespace App::Scripts::UI
