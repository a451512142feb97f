/*
 * Keeps Radius positive through CheckedSize and writes it as a Box2D circle whenever the base
 * class asks for a shape.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>

#include "engine/physics/body_pose.h"
#include "engine/physics/collider_shape.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
  Radius = CheckedSize(radius, "Radius");
  UpdateShape();
}

void CircleCollider2D::Awake() { Radius = CheckedSize(Radius, "Radius"); }

void CircleCollider2D::WriteShape(const ShapePlacement& placement, ColliderShape& shape) const {
  b2CircleShape circle;
  circle.m_p = ToB2(placement.Center);
  // Radius 0.5 at scale (2, 3) gives 1.5; a scale of 0 ends at kMinimumSize.
  circle.m_radius = std::max(Radius * std::max(placement.Scale.x, placement.Scale.y), kMinimumSize);
  shape.Shape = circle;
}

ENGINE_COMPONENT(CircleCollider2D)

}  // namespace Engine
