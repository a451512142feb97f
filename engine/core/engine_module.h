#pragma once

// The seam between the application and the pieces of the engine that join its frame:
// window, input, physics, rendering, sound, UI, web requests, and the stand-ins of
// outside services. A module sees the application only through the three interfaces
// below and never includes engine/app/, so the application can own every module while
// no module depends on it.
//
//   class AdOverlay final : public Engine::IEngineModule {
//    public:
//     explicit AdOverlay(Engine::IApplicationEvents& events) : _events(events) {}
//     void EndFrame() override;   // draws over the finished frame
//    private:
//     Engine::IApplicationEvents& _events;
//   };
//
//   void InstallAdOverlay(Engine::IModuleHost& host) {
//     host.AddModule(std::make_shared<AdOverlay>(host.Events()));
//   }
//
// Files a module writes (trails, caches) go below host.DataPath().

#include <filesystem>
#include <memory>

namespace Engine {

// A piece of the engine that joins the frame. The application calls each module at its
// place in the frame, in the order the modules were added.
class IEngineModule {
 public:
  virtual ~IEngineModule() = default;
  // Start of the frame, before any component step: read input and window events. Also
  // called while a paused game stands still, so a module notices the game's return.
  virtual void BeginFrame() {}
  // One physics step, after the components' FixedUpdate.
  virtual void FixedStep(float seconds) { (void)seconds; }
  // End of the frame, after deferred destroys and scene changes: draw.
  virtual void EndFrame() {}
};

// What a module may tell the application: the sink for window and system events.
class IApplicationEvents {
 public:
  virtual ~IApplicationEvents() = default;
  // The user or the system asked to end the run (window closed, signal); the run ends
  // normally after the current frame.
  virtual void OnQuitRequested() = 0;
  // The application lost or regained the user's attention (focus, minimised). Called
  // only when the state changes.
  virtual void OnPauseChanged(bool paused) = 0;
  // Content of the module's own now covers the whole screen (a full-screen ad), or has
  // gone. Under it the game is paused as if the application had lost the user's
  // attention, and stands still: no component step runs and the game clock stops, while
  // the modules keep their frame steps to draw the cover and read the pointer (see
  // ScreenCover). Only changes count: covering twice is covering once. A sink without
  // a game to hold (a test's) may leave it be.
  virtual void OnScreenCovered(bool covered) { (void)covered; }
};

// Where modules are installed: the running application, as modules see it.
class IModuleHost {
 public:
  virtual ~IModuleHost() = default;
  // The host keeps the module and calls it from the next frame on.
  virtual void AddModule(std::shared_ptr<IEngineModule> module) = 0;
  virtual IApplicationEvents& Events() = 0;
  // The folder of this run's saved files; never empty.
  virtual const std::filesystem::path& DataPath() const = 0;
};

}  // namespace Engine
