/*
 * Keeps a Box2D body in step with its object's transform, in both directions. Before the step
 * FollowTransform takes a transform changed by code to the body, by driving it with a velocity,
 * gliding it or teleporting it; after the step AfterStep undoes the drive and writes solver motion
 * back. _driven and _glided last for one step, while _parked stays until something unparks the
 * body. Without a body the accessors fall back to the component's own fields, which OnDisable
 * fills with the last velocities and OnEnable reads again.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>
#include <functional>

#include "engine/physics/body_pose.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

namespace Engine {

namespace {

b2BodyType ToBodyType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  // Outside the switch, so a value that is none of the three also becomes dynamic.
  return b2_dynamicBody;
}

void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit) {
  visit(root);
  for (GameObject* child : root.ChildObjects()) ForEachInTree(*child, visit);
}

// A drive is one step's move: Box2D clamps anything longer, so that is a teleport.
bool CanDrive(const b2Vec2& translation, float turn) {
  return translation.LengthSquared() < b2_maxTranslationSquared && std::abs(turn) < b2_maxRotation;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  BodyType = type;
  if (!_body) return;
  Unpark();
  // Dropped before the type changes and marked as moved after it, so that overlaps still present
  // under the new type are reported as new.
  for (Collider2D* collider : CarriedColliders()) _physics->ForgetOverlaps(*collider->_fixture);
  _body->SetType(ToBodyType(type));
  // SetType works the mass out from the shapes again, so the component's own mass has to be put
  // back.
  ApplyMass();
  MarkCarriedMoved();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  CollisionDetection = mode;
  if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::GetVelocity() const { return _body ? ToVector2(_body->GetLinearVelocity()) : LinearVelocity; }

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
  if (_body) {
    // A parked body is outside the step and would not follow its new velocity.
    Unpark();
    _body->SetLinearVelocity(ToB2(velocity));
  } else {
    LinearVelocity = velocity;
  }
}

float Rigidbody2D::GetAngularVelocity() const {
  return _body ? glm::degrees(_body->GetAngularVelocity()) : AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (FreezeRotation) return;
  if (_body) {
    Unpark();
    _body->SetAngularVelocity(glm::radians(degreesPerSecond));
  } else {
    AngularVelocity = degreesPerSecond;
  }
}

// Without a body the push is lost, not stored. An impulse changes the velocity at once, 4 on a
// mass of 2 adding 2 units a second; a force acts over the next step. Both wake the body, and
// Box2D applies them to dynamic bodies alone.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse) {
    _body->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    _body->ApplyForceToCenter(ToB2(force), true);
  }
}

Vector2 Rigidbody2D::GetPosition() const {
  if (_body) return ToVector2(_body->GetPosition());
  const Vector3 position = GetTransform().GetPosition();
  return {position.x, position.y};
}

float Rigidbody2D::GetRotation() const {
  return _body ? glm::degrees(_body->GetAngle()) : AngleZ(GetTransform().GetRotation());
}

// Box2D reports 0 for a static or kinematic body, whatever Mass says.
float Rigidbody2D::GetMass() const { return _body ? _body->GetMass() : Mass; }

bool Rigidbody2D::IsSleeping() const { return _body != nullptr && (_parked || !_body->IsAwake()); }

void Rigidbody2D::OnEnable() {
  Physics2D* physics = Physics2D::ForComponent(*this);
  if (physics == nullptr) return;
  const BodyPose pose = BodyPose::Of(GetTransform());
  // A refused pose leaves the component without a body, and every method here has to cope with
  // that.
  if (!_poseGuard.Admits(pose.IsFinite(), *this)) return;
  b2BodyDef definition;
  definition.type = ToBodyType(BodyType);
  definition.position = pose.Position;
  definition.angle = pose.Angle;
  definition.linearVelocity = ToB2(LinearVelocity);
  definition.angularVelocity = FreezeRotation ? 0.0f : glm::radians(AngularVelocity);
  definition.gravityScale = GravityScale;
  definition.fixedRotation = FreezeRotation;
  definition.bullet = CollisionDetection == CollisionDetectionMode2D::Continuous;
  _physics = physics;
  _body = physics->CreateBody(definition);
  physics->Add(*this);
  // Colliders come before the mass, which is worked out from their fixtures.
  AdoptColliders();
  ApplyMass();
}

void Rigidbody2D::OnDisable() {
  if (!_body) return;
  // Saved for the next OnEnable, which starts the new body with them.
  LinearVelocity = ToVector2(_body->GetLinearVelocity());
  AngularVelocity = glm::degrees(_body->GetAngularVelocity());
  // Copied now because the list is needed again below, when the body and its fixtures are gone.
  const std::vector<Collider2D*> carried = CarriedColliders();
  for (Collider2D* collider : carried) collider->Detach();
  _physics->Remove(*this);
  _physics->DestroyBody(*_body);
  _body = nullptr;
  _physics = nullptr;
  _parked = false;
  // Colliders that stay in play fall back to an ancestor's body or a static one.
  for (Collider2D* collider : carried) {
    if (collider->IsActiveAndEnabled() && !collider->GetGameObject().IsBeingDestroyed()) collider->Attach();
  }
}

void Rigidbody2D::AdoptColliders() {
  ForEachInTree(GetGameObject(), [](GameObject& node) {
    for (Collider2D* collider : node.GetComponents<Collider2D>()) collider->Reattach();
  });
}

// Needs a body. Each fixture's user data holds the address of its collider.
std::vector<Collider2D*> Rigidbody2D::CarriedColliders() const {
  std::vector<Collider2D*> carried;
  for (b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    carried.push_back(reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer));
  }
  return carried;
}

void Rigidbody2D::MarkCarriedMoved() {
  for (Collider2D* collider : CarriedColliders()) _physics->MarkMoved(*collider);
}

void Rigidbody2D::ApplyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  // Starts again from the shapes, so an earlier override does not enter the ratio below.
  _body->ResetMassData();
  b2MassData data;
  _body->GetMassData(&data);
  // Box2D leaves a body without shapes massless, which gravity cannot move.
  const float shapesMass = data.mass;
  // A positive Mass wins, then the mass of the shapes, then 1.
  const float mass = Mass > 0.0f ? Mass : shapesMass > 0.0f ? shapesMass : 1.0f;
  // Inertia grows with mass for the same shape: shapes of mass 2 and inertia 3 under a Mass of 10
  // give 3 * 5 = 15. Without shapes it is 0, and Box2D then does not let torques turn the body.
  data.I = shapesMass > 0.0f ? data.I * (mass / shapesMass) : 0.0f;
  data.mass = mass;
  _body->SetMassData(&data);
  // What it rests on may have changed.
  _body->SetAwake(true);
}

// Called before the step with seconds above zero. A kinematic body is driven when it touches or
// nears a dynamic one and otherwise glided; dynamic and static bodies, and moves too long to
// drive, are teleported.
void Rigidbody2D::FollowTransform(float seconds) {
  const Transform& transform = GetTransform();
  if (!transform.HasChanged()) {
    StayParkedUnlessReached();
    return;
  }
  const BodyPose target = BodyPose::Of(transform);
  if (!_poseGuard.Admits(target.IsFinite(), *this)) return;
  const BodyPose current = BodyPose::Of(*_body);
  if (target.IsNear(current)) {
    StayParkedUnlessReached();
    return;
  }
  const b2Vec2 translation = target.Position - current.Position;
  const float turn = AngleDelta(current.Angle, target.Angle);
  if (_body->GetType() == b2_kinematicBody && CanDrive(translation, turn)) {
    // A move of 0.1 units in a step of 0.02 seconds gives 5 units a second. Noted for a glide too,
    // because StepVelocityAt reports it although the body itself never gets it.
    _stepVelocity = (1.0f / seconds) * translation;
    _stepAngularVelocity = turn / seconds;
    // Box2D pairs a kinematic body with dynamic ones alone, so a touching contact settles the
    // question without a search.
    if (IsTouching() || _physics->HasDynamicBodyNear(*_body, target)) {
      Unpark();
      // Read before the drive overwrites it; AfterStep puts it back.
      _ownVelocity = ToVector2(_body->GetLinearVelocity());
      _ownAngularVelocity = _body->GetAngularVelocity();
      _body->SetLinearVelocity(_stepVelocity);
      _body->SetAngularVelocity(_stepAngularVelocity);
      _driven = true;
      return;
    }
    // Nothing it could push: placed there, out of Box2D's step unless it has a velocity
    // of its own to follow.
    if (!HasOwnVelocity()) Park();
    _body->SetTransform(target.Position, target.Angle);
    _glided = true;
    _physics->MarkGlided(*this);
    return;
  }
  Unpark();
  _body->SetTransform(target.Position, target.Angle);
  _body->SetAwake(true);
  // A teleport leaves no velocity to show that it moved, so its colliders are marked for waking
  // and overlap tests.
  MarkCarriedMoved();
}

bool Rigidbody2D::IsTouching() const {
  for (const b2ContactEdge* edge = _body->GetContactList(); edge != nullptr; edge = edge->next) {
    if (edge->contact->IsTouching()) return true;
  }
  return false;
}

bool Rigidbody2D::HasOwnVelocity() const {
  return _body->GetLinearVelocity().LengthSquared() > 0.0f || _body->GetAngularVelocity() != 0.0f;
}

// Disabled in Box2D, the body keeps its fixtures but has no broad-phase proxies and is
// left out of islands; enabled again, its proxies come back and Box2D looks for its
// contacts at the start of the next step.
void Rigidbody2D::Park() {
  if (_parked) return;
  // Disabling also destroys the body's contacts, so IsTouching is false while it is parked.
  _body->SetEnabled(false);
  _parked = true;
}

// Standing parked: what comes near it must find it in Box2D.
void Rigidbody2D::StayParkedUnlessReached() {
  if (_parked && _physics->HasDynamicBodyNear(*_body, BodyPose::Of(*_body))) Unpark();
}

void Rigidbody2D::Unpark() {
  if (!_parked) return;
  _parked = false;
  _body->SetEnabled(true);
}

b2Vec2 Rigidbody2D::StepVelocityAt(const b2Vec2& point) const {
  if (!_glided) return _body->GetLinearVelocityFromWorldPoint(point);
  // Velocity of the centre plus the turn's share: at 2 radians a second, a point 1 unit to the
  // right of the centre adds (0, 2). This holds until AfterStep clears _glided.
  return _stepVelocity + b2Cross(_stepAngularVelocity, point - _body->GetWorldCenter());
}

void Rigidbody2D::AfterStep() {
  _glided = false;
  if (_driven) {
    _driven = false;
    _body->SetLinearVelocity(ToB2(_ownVelocity));
    _body->SetAngularVelocity(_ownAngularVelocity);
    // The transform already holds the target of the drive, so nothing is written back.
    return;
  }
  // A sleeping or unmoving body is skipped, which leaves its transform untouched.
  const bool moves = _body->GetType() == b2_dynamicBody ? _body->IsAwake()
                                                        : _body->GetType() == b2_kinematicBody && HasOwnVelocity();
  if (moves) WritePoseToTransform();
}

void Rigidbody2D::WritePoseToTransform() {
  Transform& transform = GetTransform();
  const b2Vec2 position = _body->GetPosition();
  transform.SetPosition({position.x, position.y, transform.GetPosition().z});
  // With rotation fixed, the transform keeps its rotation whole, tilt about x and y included;
  // otherwise the turn about z replaces it.
  if (!_body->IsFixedRotation()) transform.SetRotation(RotationZ(glm::degrees(_body->GetAngle())));
  // Otherwise the next FollowTransform would take the solver's own motion for a move made by code.
  transform.SetHasChanged(false);
}

// For a world that is ending: it frees the body itself, so only the pointers and step flags are
// dropped here.
void Rigidbody2D::Release() {
  _physics = nullptr;
  _body = nullptr;
  _driven = false;
  _glided = false;
  _parked = false;
}

ENGINE_COMPONENT(Rigidbody2D)

}  // namespace Engine
