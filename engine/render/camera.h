#pragma once

// An orthographic camera: its transform's position is the centre of the screen and
// OrthographicSize world units span half the screen's height; the width follows the
// screen's aspect.
//
//   Engine::Camera* camera = Engine::Camera::GetMain();
//   Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
//
// Template fields: "OrthographicSize": 5, "BackgroundColor": [0.1, 0.1, 0.2, 1].

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/math_types.h"
#include "engine/scene/component.h"

namespace Engine {

// An axis-aligned rectangle of the world: its lower-left corner and its size, in units.
struct WorldRect {
  Vector2 Min{0.0f};
  Vector2 Size{0.0f};
  Vector2 Max() const { return Min + Size; }
  bool operator==(const WorldRect&) const = default;
};

class Camera final : public Component {
 public:
  ~Camera() override;

  float GetOrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  const Color& GetBackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

  // Screen pixels per world unit.
  float GetPixelsPerUnit() const;
  // The part of the world on the screen now, for a camera that is not turned (the 2D
  // case); empty without a screen.
  WorldRect GetVisibleRect() const;
  // World points to screen pixels, with the distance in front of the camera in z.
  Matrix4x4 GetWorldToScreenMatrix() const;
  // Screen pixels (origin bottom left) and, in z, the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point at a screen position and, in z, a distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  // The enabled camera tagged "MainCamera", or else the first camera enabled.
  static Camera* GetMain();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = 5.0f;
  Color _backgroundColor{0.12f, 0.16f, 0.24f, 1.0f};

  ENGINE_NAMED_FIELDS((OrthographicSize, _orthographicSize), (BackgroundColor, _backgroundColor))
};

}  // namespace Engine
