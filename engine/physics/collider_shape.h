#pragma once

// The Box2D shape a collider writes for its fixture.

#include <box2d/box2d.h>

#include <type_traits>
#include <variant>

namespace Engine {

struct ColliderShape {
  std::variant<b2CircleShape, b2PolygonShape> Shape;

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
