/*
 * Asks the current backend for its size on each call and caches none, while a safe area, once set,
 * replaces the full screen.
 */
#include "engine/render/screen.h"

namespace Engine {

Vector2 Screen::GetSize() {
  const IGraphics* graphics = IGraphics::Current();
  return graphics ? graphics->GetScreenSize() : Vector2(0.0f);
}

int Screen::GetWidth() { return static_cast<int>(GetSize().x); }

int Screen::GetHeight() { return static_cast<int>(GetSize().y); }

ScreenRect Screen::GetSafeArea() { return s_safeArea ? *s_safeArea : ScreenRect{Vector2(0.0f), GetSize()}; }

}  // namespace Engine
