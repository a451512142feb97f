#include "engine/window/sleep_timeout.h"

#include <SDL.h>

namespace Engine {

void SleepTimeout::Set(int timeout) {
  s_timeout = timeout;
  Apply();
}

void SleepTimeout::Apply() {
  // Desktops know no timeout of their own per application: only "never" or the system's.
  if (s_timeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace Engine
