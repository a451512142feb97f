#include "engine/window/sleep_timeout.h"

#include <SDL.h>

namespace Engine {

void SleepTimeout::Set(int timeout) {
  s_timeout = timeout;
  // Before a window there is no video system to tell, nor a reason to load SDL for it.
  if (s_videoStarted) Apply();
}

void SleepTimeout::Apply() {
  s_videoStarted = true;
  // Desktops know no timeout of their own per application: only "never" or the system's.
  if (s_timeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace Engine
