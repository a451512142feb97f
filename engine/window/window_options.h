#pragma once

#include <string>

namespace Engine {

// The desktop window: portrait phone proportions by default, resizable.
struct WindowOptions {
  std::string Title = "Kivo";
  // Size in window points; on a HiDPI display the drawable has more pixels.
  int Width = 540;
  int Height = 960;
  bool Fullscreen = false;
  // Present in step with the display when the driver can.
  bool VSync = true;
};

}  // namespace Engine
