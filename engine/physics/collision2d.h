#pragma once

// What a component hears in OnCollisionEnter2D: the other side of a contact that began
// in the physics step just taken.
//
//   void Bomb::OnCollisionEnter2D(const Engine::Collision2D& collision) {
//     if (collision.GetGameObject().CompareTag("Player")) Explode(collision.Point);
//   }

#include "engine/core/ref.h"
#include "engine/math/math_types.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"

namespace Engine {

struct Collision2D {
  // The other object, its collider that touched, and the rigidbody carrying that
  // collider (empty for a static collider).
  Ref<GameObject> Other;
  Ref<Collider2D> Collider;
  Ref<Rigidbody2D> Rigidbody;
  // World point of the contact; for a trigger overlap, the middle of the overlap.
  Vector2 Point{0.0f};
  // The other side's velocity minus this side's at the point, as they met.
  Vector2 RelativeVelocity{0.0f};

  // Alive for the whole call: dispatch stops once the other object is gone.
  GameObject& GetGameObject() const { return *Other; }
};

}  // namespace Engine
