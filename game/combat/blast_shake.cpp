/*
 * Passes one shake to the main camera at Start, sized from the collider's world radius; without
 * that camera's CameraShake or a collider it does nothing.
 */
#include "game/combat/blast_shake.h"

#include <algorithm>

#include "engine/physics/circle_collider2d.h"
#include "engine/scene/component_registry.h"
#include "game/combat/camera_shake.h"

namespace App::Scripts::Combat {

ENGINE_COMPONENT(BlastShake)

void BlastShake::Start() {
  CameraShake* shake = CameraShake::OfMainCamera();
  const auto* circle = GetComponent<Engine::CircleCollider2D>();
  if (shake == nullptr || circle == nullptr) return;
  const Engine::Vector3 scale = GetTransform().GetLossyScale();
  const float radius = circle->GetRadius() * std::max(scale.x, scale.y);
  // With the defaults, radius 2 gives 0.1, while radius 5 gives 0.25, cut to 0.16.
  shake->Shake(std::clamp(radius * _perUnit, _least, _most), _duration);
}

}  // namespace App::Scripts::Combat
