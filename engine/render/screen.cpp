#include "engine/render/screen.h"

#include <SDL.h>

namespace Engine {

Vector2 Screen::GetSize() { return IGraphics::HasCurrent() ? IGraphics::Current().GetScreenSize() : Vector2(0.0f); }

int Screen::GetWidth() { return static_cast<int>(GetSize().x); }

int Screen::GetHeight() { return static_cast<int>(GetSize().y); }

ScreenRect Screen::GetSafeArea() { return s_safeArea ? *s_safeArea : ScreenRect{Vector2(0.0f), GetSize()}; }

void Screen::SetSleepTimeout(int timeout) {
  s_sleepTimeout = timeout;
  ApplySleepTimeout();
}

void Screen::ApplySleepTimeout() {
  // Desktops know no timeout of their own per application: only "never" or the system's.
  if (s_sleepTimeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace Engine
