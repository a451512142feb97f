#pragma once

// Wires the platform backends into an application: graphics (IGraphics::Current), and
// the modules that feed input first and draw last in each frame. The one place that
// knows every concrete module; the application itself knows none.
//
//   Engine::Application app({.VirtualClock = false});
//   Engine::Backends::InstallAll(app, /*windowed=*/true);   // a window if there is a display
//   app.Run();

#include "engine/core/engine_module.h"
#include "engine/math/math_types.h"
#include "engine/window/window_options.h"

namespace Engine {

class Backends {
 public:
  // Null graphics of the given drawable size; Input is fed by the caller.
  static void InstallHeadless(IModuleHost& host, Vector2 screenSize = {540.0f, 960.0f});
  // An SDL window and renderer. False, after an error line and with nothing installed,
  // when there is no display.
  static bool InstallWindowed(IModuleHost& host, const WindowOptions& options = {});
  // Everything a game runs on: a window (or, without one, the headless backends), then
  // the UI's event system, web requests, 2D physics and sound. Returns whether a window
  // opened.
  static bool InstallAll(IModuleHost& host, bool windowed, const WindowOptions& options = {});
};

}  // namespace Engine
