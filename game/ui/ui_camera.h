#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "framework/services/mono_kivo.h"

namespace App::Scripts::UI {

// On the UI camera's template: the camera that renders the scene's UI canvas.
class UICamera final : public Kivo::Services::MonoKivo {
 public:
  Engine::Camera* Camera() const { return _camera.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace App::Scripts::UI
