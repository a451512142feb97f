#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace App::Scripts::UI {

// On the UI canvas's template: the canvas the scene's windows go under.
class UICanvas final : public Engine::Component {
 public:
  // `camera` renders the canvas from now on; without one the canvas draws as an overlay.
  void Construct(Engine::Camera* camera);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace App::Scripts::UI
