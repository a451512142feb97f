#pragma once

// Position, rotation and scale of a scene object, relative to its parent. The world
// values (matrix, rotation, scale) are kept once worked out: a change to a transform
// marks its whole subtree stale, and each stale transform works them out again from its
// parent's on the next read, so a read costs the same at any depth.

#include <string_view>
#include <vector>

#include "engine/math/math_types.h"
#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

class Transform : public Component {
 public:
  Transform() = default;

  // This transform as a UI rectangle, or nullptr for a plain one: a typed look without a cast.
  virtual RectTransform* AsRectTransform() { return nullptr; }
  virtual const RectTransform* AsRectTransform() const { return nullptr; }

  Vector3 GetLocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position);
  Quaternion GetLocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 GetLocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);

  // The world values below are read by every sprite and body every frame, so the reads
  // of kept values are inline.
  Vector3 GetPosition() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const {
    UpdateWorld();
    return _worldRotation;
  }
  void SetRotation(const Quaternion& rotation);
  Vector3 GetLossyScale() const {
    UpdateWorld();
    return _lossyScale;
  }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Matrix4x4 GetLocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
  }
  Matrix4x4 GetWorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  Transform* GetParent() const { return _parent; }
  // Moves this object under `parent` (or to the scene root for nullptr). With
  // worldPositionStays the object keeps its place in the world, else its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& GetRoot();
  bool IsChildOf(const Transform& ancestor) const;

  std::size_t GetChildCount() const { return _children.size(); }
  Transform& GetChild(std::size_t index) const { return *_children.at(index); }
  const std::vector<Transform*>& Children() const { return _children; }
  // The descendant at a path of child names, "Hand/BombPreview"; nullptr if none.
  Transform* Find(std::string_view path) const;

  // Set whenever this transform or an ancestor moves; whoever mirrors the pose (a
  // physics body) clears it after reading.
  bool HasChanged() const { return _hasChanged; }
  void SetHasChanged(bool changed) { _hasChanged = changed; }

 private:
  friend class World;
  void MarkChanged();
  // Brings the world values up to date with the parent's; a no-op while they are.
  void UpdateWorld() const {
    if (_worldStale) WorkOutWorld();
  }
  void WorkOutWorld() const;
  const Matrix4x4& WorldToLocal() const;

  Vector3 _localPosition{0.0f};
  Quaternion _localRotation = IdentityRotation();
  Vector3 _localScale{1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  bool _hasChanged = true;

  // The world values and whether they are stale. A stale transform's descendants are
  // stale too, so a fresh one always has fresh ancestors.
  mutable Matrix4x4 _localToWorld{1.0f};
  mutable Matrix4x4 _worldToLocal{1.0f};
  mutable Quaternion _worldRotation = IdentityRotation();
  mutable Vector3 _lossyScale{1.0f};
  mutable bool _worldStale = true;
  mutable bool _inverseStale = false;
};

}  // namespace Engine
