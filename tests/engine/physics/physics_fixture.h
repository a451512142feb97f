#pragma once

// A headless application with a Physics2D world, and components that record what
// physics tells them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {

struct HeardCollision {
  std::string Other;
  std::string OtherCollider;
  bool OtherHasRigidbody = false;
  // The recorder's fixed step it came in, counting from 1.
  int Step = 0;
  Vector2 Point{0.0f};
  Vector2 RelativeVelocity{0.0f};
};

// Records every collision its object hears. With DestroyWhatItHits it destroys the other
// object at once, from inside the dispatch.
class CollisionRecorder : public Component {
 public:
  std::vector<HeardCollision> Heard;
  bool DestroyWhatItHits = false;
  ENGINE_FIELDS(DestroyWhatItHits)

  std::vector<std::string> Others() const;
  // Fixed steps taken since it started.
  int Steps() const { return _steps; }

 protected:
  void FixedUpdate() override { ++_steps; }
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  int _steps = 0;
};

// Moves its transform by Velocity every frame, the way game code walks a character.
class TransformWalker : public Component {
 public:
  Vector2 Velocity{0.0f};
  ENGINE_FIELDS(Velocity)

 protected:
  void Update() override;
};

// Names each case of a parameterised test after its Name.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
    return tested.param.Name;
  }
};

class PhysicsFixture : public EngineFixture {
 protected:
  void SetUp() override;

  Physics2D& Physics() { return *_physics; }
  // A new object from a template given as JSON text.
  GameObject* Spawn(std::string_view objectJson);
  static CollisionRecorder& Recorder(const GameObject* object);
  static Vector2 PositionOf(const GameObject* object);

 private:
  Physics2D* _physics = nullptr;
};

}  // namespace Engine::Testing
