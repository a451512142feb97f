/*
 * Converts between world units and screen pixels for an orthographic camera, and keeps a shared
 * list of the enabled cameras from which the main one is picked. Enabling appends to the list and
 * disabling removes from it, so its order is the order of enabling. Both directions of conversion
 * rest on the same pixels-per-unit scale, taken from the current screen height at each call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(Camera)

namespace {

constexpr float kSmallestSize = 1e-4f;

std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())}; }

}  // namespace

Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// A screen 1080 pixels high with a size of 5 gives 1080 / 10 = 108 pixels per unit. The lower
// bound keeps a zero or negative size from dividing by zero or flipping the view.
float Camera::GetPixelsPerUnit() const { return ScreenSize().y / (2.0f * std::max(_orthographicSize, kSmallestSize)); }

WorldRect Camera::GetVisibleRect() const {
  const float scale = GetPixelsPerUnit();
  // The scale is 0 when the screen has no height, and the division below would fail.
  if (scale <= 0) return {};
  const Vector2 size = ScreenSize() / scale;
  return {Vector2(GetTransform().GetPosition()) - size / 2.0f, size};
}

Matrix4x4 Camera::GetWorldToScreenMatrix() const {
  const Transform& transform = GetTransform();
  const float scale = GetPixelsPerUnit();
  const Matrix4x4 toScreen =
      glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(ScreenSize() / 2.0f, 0.0f)), Vector3(scale, scale, 1.0f));
  const Matrix4x4 toView = glm::mat4_cast(glm::inverse(transform.GetRotation()));
  // Read from right to left: a point is first taken relative to the camera, then turned by the
  // inverse rotation, then scaled and moved to the screen's centre. Z is not scaled, so it stays
  // in world units.
  return glm::translate(toScreen * toView, -transform.GetPosition());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return Vector3(GetWorldToScreenMatrix() * Vector4(world, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& transform = GetTransform();
  const Vector2 centre = ScreenSize() / 2.0f;
  const float scale = GetPixelsPerUnit();
  if (scale <= 0) return transform.GetPosition();
  const Vector3 local{(screen.x - centre.x) / scale, (screen.y - centre.y) / scale, screen.z};
  return transform.GetPosition() + transform.GetRotation() * local;
}

Camera* Camera::GetMain() {
  const auto& cameras = EnabledCameras();
  const auto tagged = std::find_if(cameras.begin(), cameras.end(),
                                   [](Camera* camera) { return camera->GetGameObject().CompareTag("MainCamera"); });
  if (tagged != cameras.end()) return *tagged;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace Engine
