#pragma once

// A box collider: Size (1, 1) centred on Offset, turned with the object and scaled by
// its world scale.

#include "engine/physics/collider2d.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;

  Vector2 GetSize() const { return Size; }
  // Resizes the live shape, keeping its contacts.
  void SetSize(const Vector2& size);

 protected:
  void Awake() override;
  void WriteShape(const ShapePlacement& placement, ColliderShape& shape) const override;

 private:
  Vector2 Size{1.0f, 1.0f};
  ENGINE_FIELDS_WITH_BASE(Collider2D, Size)
};

}  // namespace Engine
