#pragma once

// An SDL2 window; the video subsystem lives as long as it does.

#include <SDL.h>

#include <memory>

#include "engine/math/math_types.h"
#include "engine/window/window_options.h"

namespace Engine {

class SdlWindow {
 public:
  // nullptr, after an error line, when no window can be opened (no display).
  static std::shared_ptr<SdlWindow> Open(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* GetHandle() const { return _window; }
  // Size in window points, as mouse events report positions.
  Vector2 GetSize() const;
  // Size in pixels of the drawable area.
  Vector2 GetDrawableSize() const;
  void ToggleFullscreen();

 private:
  explicit SdlWindow(SDL_Window* window) : _window(window) {}

  SDL_Window* _window;
};

}  // namespace Engine
