/*
 * Puts together the modules for a headless or a windowed run. Input, or the window, is added
 * before rendering, and the application calls modules in the order added.
 */
#include "engine/app/backends.h"

#include "engine/app/application.h"
#include "engine/input/headless_input_module.h"
#include "engine/input/input.h"
#include "engine/render/null_graphics.h"
#include "engine/render/render_module.h"
#include "engine/render/sdl_graphics.h"
#include "engine/window/sdl_window.h"
#include "engine/window/window_module.h"

namespace Engine {

void Backends::InstallHeadless(Application& application, Vector2 screenSize) {
  Input::Reset();
  application.AddModule(std::make_shared<HeadlessInputModule>());
  application.AddModule(std::make_shared<RenderModule>(std::make_shared<NullGraphics>(screenSize)));
}

bool Backends::InstallWindowed(Application& application, const WindowOptions& options) {
  // Window and graphics are both created before anything else is touched, so on a false return the
  // application has gained no module and Input has not been reset.
  auto window = SdlWindow::Open(options);
  if (!window) return false;
  auto graphics = SdlGraphics::Create(window, options.VSync);
  if (!graphics) return false;
  Input::Reset();
  application.AddModule(std::make_shared<WindowModule>(application, window));
  application.AddModule(std::make_shared<RenderModule>(std::move(graphics)));
  return true;
}

}  // namespace Engine
