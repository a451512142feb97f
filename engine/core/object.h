#pragma once

// The root of every engine object (scene objects and components). Each live object has
// an id of slot index and generation; a destroyed object's slot gets a new generation,
// so ids held elsewhere (see Ref) stop resolving instead of dangling.

#include <cstdint>
#include <string>

namespace Engine {

struct ObjectId {
  // Index 0 is never handed out, so a default id is the null id.
  std::uint32_t Index = 0;
  std::uint32_t Generation = 0;

  bool IsNull() const { return Index == 0; }
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId GetInstanceId() const { return _id; }
  virtual const std::string& GetName() const = 0;

  // The live object with this id, or nullptr once it is gone.
  static Object* Find(ObjectId id);
  static std::size_t LiveCount();

 private:
  ObjectId _id;
};

}  // namespace Engine
