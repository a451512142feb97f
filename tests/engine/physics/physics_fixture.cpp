/*
 * Implements the helpers of the physics tests: one component that records collisions, one that
 * walks its transform, and a fixture that starts the application with physics and spawns objects
 * from JSON.
 */
#include "tests/engine/physics/physics_fixture.h"

#include "engine/core/type_name.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace Engine::Testing {

// Keeps the order of arrival and any repeats, so tests can count contacts by name.
std::vector<std::string> CollisionRecorder::Others() const {
  std::vector<std::string> names;
  for (const auto& heard : Heard) names.push_back(heard.Other);
  return names;
}

void CollisionRecorder::OnCollisionEnter2D(const Collision2D& collision) {
  const Collider2D* collider = collision.Collider.Get();
  Heard.push_back({collision.GetGameObject().GetName(), collider ? ClassName(*collider) : "", bool(collision.Rigidbody),
                   _steps, collision.Point, collision.RelativeVelocity});
  // Comes last, because the entry above still reads the name and collider of the object destroyed
  // here.
  if (DestroyWhatItHits) World::Current()->DestroyImmediate(collision.GetGameObject());
}

// Moves the transform by velocity times frame time and never touches the body, so physics has to
// notice the change itself.
void TransformWalker::Update() {
  Transform& transform = GetTransform();
  transform.SetPosition(transform.GetPosition() + Vector3(Velocity * Time::GetDeltaTime(), 0.0f));
}

ENGINE_COMPONENT(CollisionRecorder)
ENGINE_COMPONENT(TransformWalker)

void PhysicsFixture::SetUp() {
  // Physics is installed into the application, which must therefore be started first.
  StartApplication();
  _physics = &Physics2D::Install(App());
}

GameObject* PhysicsFixture::Spawn(std::string_view objectJson) {
  const ObjectTemplate objectTemplate(Json::parse(objectJson));
  return Instantiate(objectTemplate);
}

// The object must carry a CollisionRecorder, as the result is dereferenced unchecked.
CollisionRecorder& PhysicsFixture::Recorder(const GameObject* object) {
  return *object->GetComponent<CollisionRecorder>();
}

Vector2 PhysicsFixture::PositionOf(const GameObject* object) {
  const Vector3 position = object->GetTransform().GetPosition();
  return {position.x, position.y};
}

}  // namespace Engine::Testing
