#pragma once

// The desktop window's part of the frame: at its start, every pending SDL event goes to
// Input and the application's event sink (see WindowEvents). F11 toggles full screen.

#include <memory>

#include "engine/core/engine_module.h"
#include "engine/window/window_events.h"

namespace Engine {

class SdlWindow;

class WindowModule final : public IEngineModule {
 public:
  WindowModule(IApplicationEvents& application, std::shared_ptr<SdlWindow> window);

  void BeginFrame() override;

 private:
  std::shared_ptr<SdlWindow> _window;
  WindowEvents _events;
};

}  // namespace Engine
