#pragma once

// Every static door (X::Current) that has ever been replaced, in one list, so that
// whoever must start from the defaults (a test's set-up) can put every door back
// without knowing the doors by name. A door enters its reset the first time it is set.
//
//   Engine::ReplaceableDoors::ResetAll();   // every X::Current() is the default again

namespace Engine {

class ReplaceableDoors {
 public:
  using Reset = void (*)();

  static void Record(Reset reset);
  static void ResetAll();
};

// In a door's SetCurrent: enters `Door::SetCurrent(nullptr)` (which puts the default
// back) the first time the door is set.
#define ENGINE_REPLACEABLE_DOOR(Door)                       \
  [[maybe_unused]] static const bool kEngineDoorRecorded_ = \
      (::Engine::ReplaceableDoors::Record([] { Door::SetCurrent(nullptr); }), true)

}  // namespace Engine
