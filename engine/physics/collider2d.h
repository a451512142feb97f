#pragma once

// The shape of a scene object in 2D physics. A collider joins the body of the nearest
// enabled Rigidbody2D on its object or an ancestor; without one it stands on a static
// body of its own at its transform. Shapes follow the object's world (lossy) scale and
// its placement relative to the body, whenever the transform changes.
//
// A disabled collider is out of the world and touches nothing; enabling it puts it
// back. Reparenting does not move a collider onto another rigidbody's body: disable
// and enable it for that. A position, rotation or scale that is not finite is refused
// with an error line: enabled with one, the collider stays out of the world; moved to
// one, its shape stays as it was. Triggers (IsTrigger) push nothing; the start of their overlap is reported like
// any contact, through OnCollisionEnter2D, once per overlap (see Physics2D).

#include <string_view>

#include "engine/core/fields.h"
#include "engine/math/math_types.h"
#include "engine/physics/finite_pose_guard.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Physics2D;
class Rigidbody2D;
struct ColliderShape;

// Where a shape sits in the frame of its body.
struct ShapePlacement {
  Vector2 Center{0.0f};
  float Angle = 0.0f;   // radians
  Vector2 Scale{1.0f};  // the object's world scale, without signs
};

class Collider2D : public Component {
 public:
  Vector2 GetOffset() const { return Offset; }
  void SetOffset(const Vector2& offset);
  bool GetIsTrigger() const { return IsTrigger; }
  void SetIsTrigger(bool isTrigger);

  // The rigidbody whose body carries this collider; nullptr for a static collider.
  Rigidbody2D* GetAttachedRigidbody() const { return _rigidbody; }
  // Enabled, active and in a world (a Physics2D is installed).
  bool IsInWorld() const { return _fixture != nullptr; }

 protected:
  Collider2D() = default;

  void OnEnable() override;
  void OnDisable() override;

  // Smallest size a shape gets (Box2D's linear slop): a smaller polygon has no usable area.
  static constexpr float kMinimumSize = 0.005f;

  // Reshapes the live fixture after a size of the derived collider changed.
  void UpdateShape();
  // A usable size: non-positive values are reported and replaced by a tiny one.
  float CheckedSize(float value, std::string_view field) const;
  // This collider's shape, placed and scaled as given.
  virtual void WriteShape(const ShapePlacement& placement, ColliderShape& shape) const = 0;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  void Attach();
  void Detach();
  // Moves to the body it belongs on now, when that changed.
  void Reattach();
  Rigidbody2D* FindRigidbody(const Physics2D& physics) const;
  ShapePlacement ComputePlacement() const;
  // Puts a checked shape on the live fixture.
  void ApplyShape(const ShapePlacement& placement, const ColliderShape& shape);
  // Before a step, when its transform moved: carries its own body along and reshapes
  // when its scale or its place on the body changed.
  void FollowTransform();
  // The world goes away: forget the body and fixture it freed.
  void Release();

  Vector2 Offset{0.0f};
  bool IsTrigger = false;
  ENGINE_FIELDS(Offset, IsTrigger)

  Physics2D* _physics = nullptr;
  Rigidbody2D* _rigidbody = nullptr;
  b2Body* _ownBody = nullptr;
  b2Fixture* _fixture = nullptr;
  ShapePlacement _placement;
  // A position, rotation or scale that is not finite attaches no shape and changes none.
  FinitePoseGuard _poseGuard;
};

}  // namespace Engine
