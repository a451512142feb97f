#pragma once

// Joins the UI to the frame: at the start of each frame the current EventSystem handles
// the pointer, so every component's Update sees this frame's UI answer. Add it after the
// module that reads input (the window), before anything else that reads the pointer:
//
//   app.AddModule(windowModule);
//   app.AddModule(std::make_shared<Engine::UiModule>());
//
// Canvases draw themselves through their render passes.

#include "engine/core/engine_module.h"

namespace Engine {

class UiModule final : public IEngineModule {
 public:
  void BeginFrame() override;
};

}  // namespace Engine
