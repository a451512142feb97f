/*
 * Keeps Size positive through CheckedSize and builds the Box2D polygon from it whenever the base
 * class asks for a shape.
 */
#include "engine/physics/box_collider2d.h"

#include <algorithm>

#include "engine/physics/body_pose.h"
#include "engine/physics/collider_shape.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void BoxCollider2D::SetSize(const Vector2& size) {
  Size = {CheckedSize(size.x, "Size.x"), CheckedSize(size.y, "Size.y")};
  UpdateShape();
}

void BoxCollider2D::Awake() { Size = {CheckedSize(Size.x, "Size.x"), CheckedSize(Size.y, "Size.y")}; }

void BoxCollider2D::WriteShape(const ShapePlacement& placement, ColliderShape& shape) const {
  // SetAsBox takes half extents: Size (1, 1) at scale (4, 2) gives 2 by 1. A scale of 0 ends at
  // kMinimumSize.
  const Vector2 half = 0.5f * Size * placement.Scale;
  b2PolygonShape box;
  box.SetAsBox(std::max(half.x, kMinimumSize), std::max(half.y, kMinimumSize), ToB2(placement.Center), placement.Angle);
  shape.Shape = box;
}

ENGINE_COMPONENT(BoxCollider2D)

}  // namespace Engine
