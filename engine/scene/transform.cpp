#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Engine {

void Transform::SetLocalPosition(const Vector3& position) {
  _localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = glm::normalize(rotation);
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  _localScale = scale;
  MarkChanged();
}

void Transform::WorkOutWorld() const {
  // Translation times rotation times scale, written out: the rotation's axes scaled,
  // the position last.
  Matrix4x4 local = glm::mat4_cast(_localRotation);
  local[0] *= _localScale.x;
  local[1] *= _localScale.y;
  local[2] *= _localScale.z;
  local[3] = Vector4(_localPosition, 1.0f);
  if (_parent) {
    _parent->UpdateWorld();
    _localToWorld = _parent->_localToWorld * local;
    _worldRotation = _parent->_worldRotation * _localRotation;
    _lossyScale = _parent->_lossyScale * _localScale;
  } else {
    _localToWorld = local;
    _worldRotation = _localRotation;
    _lossyScale = _localScale;
  }
  _worldStale = false;
  _inverseStale = true;
}

const Matrix4x4& Transform::WorldToLocal() const {
  UpdateWorld();
  if (_inverseStale) {
    _worldToLocal = glm::inverse(_localToWorld);
    _inverseStale = false;
  }
  return _worldToLocal;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const { return WorldToLocal(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  UpdateWorld();
  return Vector3(_localToWorld * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocal() * Vector4(world, 1.0f));
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) return;
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const Vector3 scale = GetLossyScale();
  const bool wasActive = GetGameObject().IsActiveInHierarchy();
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = _parent ? _parent->GetLossyScale() : Vector3(1.0f);
    _localScale = Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                          parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                          parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
  }
  MarkChanged();
  GetGameObject().RefreshActivity();
  DestroyRequest::Invalidate();
  World& world = *GetGameObject()._world;
  world.OnParentChanged(GetGameObject());
  // Under an inactive parent the subtree is inactive too, and the other way round.
  world.OnActivityChanged(GetGameObject(), wasActive);
}

Transform& Transform::GetRoot() {
  Transform* node = this;
  while (node->_parent) node = node->_parent;
  return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->_parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    const auto found = std::find_if(node->_children.begin(), node->_children.end(),
                                    [&](const Transform* child) { return child->GetName() == name; });
    if (found == node->_children.end()) return nullptr;
    node = *found;
  }
  return const_cast<Transform*>(node);
}

void Transform::MarkChanged() {
  _hasChanged = true;
  _worldStale = true;
  for (Transform* child : _children) child->MarkChanged();
}

}  // namespace Engine
