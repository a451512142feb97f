/*
 * Sizes and places a camera so that a minimum area of the world fits the screen. The rectangle is
 * computed afresh from the screen on each request, while the camera itself is changed only when
 * that rectangle differs from the last one applied.
 */
#include "engine/render/camera_fit.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(CameraFit)

namespace {

constexpr float kSmallestSize = 1e-4f;

}  // namespace

WorldRect CameraFit::GetFittedRect() const {
  const Vector2 screen = Screen::GetSize();
  if (screen.x < 1 || screen.y < 1) return {};
  const float aspect = screen.x / screen.y;
  // With a minimum of 9 x 16 on a 1080 x 2400 screen the aspect is 0.45, so the height is max(16,
  // 9 / 0.45) = 20 and the width 9.
  const float height = std::max({_minVisibleSize.y, _minVisibleSize.x / aspect, kSmallestSize});
  const Vector2 size{height * aspect, height};
  return {_worldAnchor - _viewportAnchor * size, size};
}

WorldRect CameraFit::MainView() {
  const Camera* camera = Camera::GetMain();
  if (camera == nullptr) return {};
  const auto* fit = camera->GetComponent<CameraFit>();
  return fit != nullptr ? fit->GetFittedRect() : camera->GetVisibleRect();
}

void CameraFit::Awake() {
  _camera = GetComponent<Camera>();
  if (!_camera) Console::LogWarning("CameraFit on '" + GetName() + "' has no Camera to fit");
  Apply();
}

void CameraFit::LateUpdate() { Apply(); }

void CameraFit::Apply() {
  Camera* camera = _camera.Get();
  const WorldRect fitted = GetFittedRect();
  // An unchanged fit returns here, which is what lets a camera move made in between stand.
  if (camera == nullptr || fitted.Size.y <= 0 || fitted == _applied) return;
  _applied = fitted;
  camera->SetOrthographicSize(fitted.Size.y / 2.0f);
  const Vector2 centre = fitted.Min + fitted.Size / 2.0f;
  Transform& transform = GetTransform();
  transform.SetPosition({centre, transform.GetPosition().z});
}

}  // namespace Engine
