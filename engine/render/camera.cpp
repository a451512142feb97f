#include "engine/render/camera.h"

#include <algorithm>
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

float Camera::GetPixelsPerUnit() const { return ScreenSize().y / (2.0f * std::max(_orthographicSize, kSmallestSize)); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform& transform = GetTransform();
  const Vector3 local = glm::inverse(transform.GetRotation()) * (world - transform.GetPosition());
  const Vector2 centre = ScreenSize() / 2.0f;
  const float scale = GetPixelsPerUnit();
  return {centre.x + local.x * scale, centre.y + local.y * scale, local.z};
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
  const auto tagged = std::find_if(cameras.begin(), cameras.end(), [](Camera* camera) { return camera->GetGameObject().CompareTag("MainCamera"); });
  if (tagged != cameras.end()) return *tagged;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace Engine
