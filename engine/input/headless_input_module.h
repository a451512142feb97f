#pragma once

// Input without a window: tests and tools feed Input directly between frames. Ending
// each frame's edges here gives what the window gives: a press made before a frame is
// "down" in that frame only.
//
//   Engine::Input::PressPointer();
//   app.RunFrame();        // GetPrimaryPointerDown() is true during this frame
//   app.RunFrame();        // and false in this one; GetPrimaryPointer() stays true

#include "engine/core/engine_module.h"
#include "engine/input/input.h"

namespace Engine {

class HeadlessInputModule final : public IEngineModule {
 public:
  void EndFrame() override { Input::BeginFrame(); }
};

}  // namespace Engine
