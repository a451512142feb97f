/*
 * Passes the frame's pending SDL events, with the window's sizes, to the event sink.
 */
#include "engine/window/window_module.h"

#include "engine/input/input.h"
#include "engine/window/sdl_window.h"

namespace Engine {

WindowModule::WindowModule(IApplicationEvents& application, std::shared_ptr<SdlWindow> window)
    : _window(std::move(window)), _events(application) {}

void WindowModule::BeginFrame() {
  Input::BeginFrame();
  // Read once before the loop: an event handled after a toggle still gets the sizes from before
  // it.
  const WindowMetrics metrics{_window->GetSize(), _window->GetDrawableSize()};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (_events.Handle(event, metrics) == WindowRequest::ToggleFullscreen) _window->ToggleFullscreen();
  }
}

}  // namespace Engine
