#pragma once

// How a window comes up: its dim (the Image on the window's own object) fades in from
// nothing to its template alpha over _fadeTime, while its _panel grows from _startScale
// to full size with a little overshoot. It plays each time the window is shown.
//
//   {"$type": "WindowAppear", "_panel": {"$ref": "Panel"}, "_fadeTime": 0.2, "_startScale": 0.9}
//
// It runs on real time, so it looks the same whatever the game's clock does.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace App::Scripts::UI {

class WindowAppear final : public Engine::Component {
 public:
  bool IsAppearing() const { return _age < _fadeTime; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(float progress);

  Engine::Ref<Engine::RectTransform> _panel;
  float _fadeTime = 0.2f;
  float _startScale = 0.9f;
  Engine::Image* _dim = nullptr;
  float _dimAlpha = 1.0f;
  float _age = 0;

  ENGINE_FIELDS(_panel, _fadeTime, _startScale)
};

}  // namespace App::Scripts::UI
