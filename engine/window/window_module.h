#pragma once

// The desktop window's part of the frame: at its start, every pending SDL event goes to
// Input and the application (see WindowEvents). F11 toggles full screen.

#include <memory>

#include "engine/app/engine_module.h"
#include "engine/window/window_events.h"

namespace Engine {

class SdlWindow;

class WindowModule final : public IEngineModule {
 public:
  WindowModule(Application& application, std::shared_ptr<SdlWindow> window);

  void BeginFrame() override;

 private:
  std::shared_ptr<SdlWindow> _window;
  WindowEvents _events;
};

}  // namespace Engine
