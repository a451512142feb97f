// Loaded with LD_PRELOAD into a windowed program: at its first SDL_RenderPresent it writes
// "first-present <CLOCK_MONOTONIC nanoseconds>" to standard error and ends the process
// at once, so that a launcher sees when the first frame reached the display without
// the program's own shut-down. The same probe goes into the game and into the bare SDL2
// program it is measured against (see windowed_start.py).

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "first-present %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stderr);
  _exit(0);
}
