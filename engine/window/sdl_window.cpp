/*
 * Opens and owns one SDL window, together with its hold on the video subsystem. Open starts video
 * before creating the window, and the destructor undoes both in reverse order. Open also applies
 * the sleep setting, after which later changes to it reach SDL directly.
 */
#include "engine/window/sdl_window.h"

#include <string>

#include "engine/console/console.h"
#include "engine/window/sleep_timeout.h"

namespace Engine {

std::shared_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Console::LogError(std::string("Window: no video: ") + SDL_GetError());
    return nullptr;
  }
  // With high DPI allowed, the drawable area can have more pixels than the window has points, so
  // the two size getters may differ.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Width, options.Height, flags);
  if (window == nullptr) {
    Console::LogError(std::string("Window: could not be opened: ") + SDL_GetError());
    // No SdlWindow exists yet whose destructor would release the subsystem, so it is released
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL keeps the display awake while video runs; the game's own setting decides.
  SleepTimeout::Apply();
  // The constructor is private, which rules out std::make_shared.
  return std::shared_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last subsystem gone: SDL_Quit also lets go of SDL's D-Bus connection.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Vector2 SdlWindow::GetSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 SdlWindow::GetDrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(_window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::ToggleFullscreen() {
  // The desktop flag includes SDL's plain full-screen bit, so either kind of full screen counts
  // and toggles back to a window.
  const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Console::LogWarning(std::string("Window: full screen could not be toggled: ") + SDL_GetError());
  }
}

}  // namespace Engine
