#pragma once

// Turns SDL events into Input state and application events: the left mouse button
// and the first touch are the primary pointer, focus loss or minimising pauses, closing
// quits (told to the application's event sink). Positions become drawable pixels with the origin at the bottom left.

#include <SDL.h>

#include <optional>

#include "engine/core/engine_module.h"
#include "engine/math/math_types.h"

namespace Engine {

struct WindowMetrics {
  // Window points, as mouse events count.
  Vector2 WindowSize{0.0f};
  // Drawable pixels, as the screen counts.
  Vector2 DrawableSize{0.0f};
};

enum class WindowRequest { None, ToggleFullscreen };

class WindowEvents {
 public:
  explicit WindowEvents(IApplicationEvents& application) : _application(application) {}

  WindowRequest Handle(const SDL_Event& event, const WindowMetrics& metrics);

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void UpdatePause();

  IApplicationEvents& _application;
  std::optional<SDL_FingerID> _primaryFinger;
  bool _focused = true;
  bool _minimized = false;
  bool _paused = false;
};

}  // namespace Engine
