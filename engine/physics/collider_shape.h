#pragma once

// The Box2D shape a collider writes for its fixture.

#include <box2d/box2d.h>

#include <type_traits>
#include <variant>

namespace Engine {

struct ColliderShape {
  std::variant<b2CircleShape, b2PolygonShape> Shape;

  // Every point and size finite, as Box2D requires.
  bool IsFinite() const {
    if (const auto* circle = std::get_if<b2CircleShape>(&Shape)) return circle->m_p.IsValid() && b2IsValid(circle->m_radius);
    const auto& polygon = std::get<b2PolygonShape>(Shape);
    if (!polygon.m_centroid.IsValid() || !b2IsValid(polygon.m_radius)) return false;
    for (int i = 0; i < polygon.m_count; ++i) {
      if (!polygon.m_vertices[i].IsValid() || !polygon.m_normals[i].IsValid()) return false;
    }
    return true;
  }

  const b2Shape& Get() const {
    return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, Shape);
  }

  // Overwrites a live fixture's shape of the same kind in place, which keeps its
  // contacts: a growing circle does not touch again what it already touches.
  void CopyInto(b2Shape& live) const {
    std::visit(
        [&](const auto& shape) {
          using Kind = std::decay_t<decltype(shape)>;
          if (live.GetType() == shape.GetType()) static_cast<Kind&>(live) = shape;
        },
        Shape);
  }
};

}  // namespace Engine
