#pragma once

// A circle collider: Radius (0.5) around Offset, scaled by the larger of the object's
// world x and y scale.
//
//   explosion->GetComponent<Engine::CircleCollider2D>()->SetRadius(3.0f);  // grows the live shape

#include "engine/physics/collider2d.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;

  float GetRadius() const { return Radius; }
  // Resizes the live shape; what it already touches stays touched, without a new contact.
  void SetRadius(float radius);

 protected:
  void Awake() override;
  void WriteShape(const ShapePlacement& placement, ColliderShape& shape) const override;

 private:
  float Radius = 0.5f;
  ENGINE_FIELDS_WITH_BASE(Collider2D, Radius)
};

}  // namespace Engine
