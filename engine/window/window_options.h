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
  // Each frame is drawn into a texture first and then shown, so that the last finished
  // one can be read back (a screenshot). Off, frames go straight to the window: the
  // extra pass costs software GL drivers about a third of the frame.
  bool ReadableFrames = false;
};

}  // namespace Engine
