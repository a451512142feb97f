#pragma once

// While a template's fields are read, {"$ref": path} names objects of the tree being
// built. The builder installs the scope; the Ref codec asks it.

#include <string_view>

namespace Engine {

class GameObject;

class ReferenceScope {
 public:
  virtual ~ReferenceScope();
  // The object at `path`; nullptr when there is none.
  virtual GameObject* Resolve(std::string_view path) const = 0;

  static const ReferenceScope* Current();

 protected:
  ReferenceScope();
  ReferenceScope(const ReferenceScope&) = delete;
  ReferenceScope& operator=(const ReferenceScope&) = delete;

 private:
  const ReferenceScope* _outer;
};

}  // namespace Engine
