#pragma once

// A piece of the engine that joins the frame: input, physics, rendering, sound.
// The application calls each module at its place in the frame, in the order added.

namespace Engine {

class IEngineModule {
 public:
  virtual ~IEngineModule() = default;
  // Start of the frame, before any component step: read input and window events.
  virtual void BeginFrame() {}
  // One physics step, after the components' FixedUpdate.
  virtual void FixedStep(float seconds) { (void)seconds; }
  // End of the frame, after deferred destroys and scene changes: draw.
  virtual void EndFrame() {}
};

}  // namespace Engine
