#pragma once

#include <string>

namespace Engine {

// A loaded scene: a name and the objects that belong to it (see World). The persistent
// scene holds the objects marked to survive scene changes.
class Scene {
 public:
  Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

  const std::string& GetName() const { return _name; }
  int GetHandle() const { return _handle; }
  bool IsLoaded() const { return _loaded; }
  void SetLoaded(bool loaded) { _loaded = loaded; }

 private:
  std::string _name;
  int _handle;
  bool _loaded = true;
};

}  // namespace Engine
