#pragma once

// A weak reference to an engine object: empty once the object is destroyed.
//
//   Engine::Ref<Bomb> bomb{bombComponent};
//   ...
//   if (auto* live = bomb.Get()) live->Explode();

#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) {  // NOLINT(google-explicit-constructor): a Ref stands in for the pointer
    if (const Object* asObject = AsObject(object)) _id = asObject->GetInstanceId();
  }

  T* Get() const {
    Object* live = Object::Find(_id);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(live);
    } else {
      return dynamic_cast<T*>(live);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId Id() const { return _id; }
  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

 private:
  static const Object* AsObject(T* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return object;
    } else {
      return dynamic_cast<const Object*>(object);
    }
  }

  ObjectId _id;
};

}  // namespace Engine
