/*
 * Chooses between a windowed and a headless set of modules and adds them to the host in a fixed
 * order. InstallAll tries the window first, falls back to the headless set, then adds the modules
 * both cases share; the result of the window attempt also decides which audio backend is used.
 */
#include "engine/backends/backends.h"

#include "engine/audio/audio_module.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/headless_input_module.h"
#include "engine/input/input.h"
#include "engine/os/web_request_module.h"
#include "engine/physics/physics2d.h"
#include "engine/render/null_graphics.h"
#include "engine/render/render_module.h"
#include "engine/render/sdl_graphics.h"
#include "engine/ui/ui_module.h"
#include "engine/window/sdl_window.h"
#include "engine/window/window_module.h"

namespace Engine {

void Backends::InstallHeadless(IModuleHost& host, Vector2 screenSize) {
  Input::Reset();
  host.AddModule(std::make_shared<HeadlessInputModule>());
  host.AddModule(std::make_shared<RenderModule>(std::make_shared<NullGraphics>(screenSize)));
}

bool Backends::InstallWindowed(IModuleHost& host, const WindowOptions& options) {
  auto window = SdlWindow::Open(options);
  // Nothing is added and Input is left alone until both the window and its graphics exist, so a
  // failure here leaves the host clean for the headless fallback.
  if (!window) return false;
  auto graphics = SdlGraphics::Create(window, options.VSync, options.ReadableFrames);
  if (!graphics) return false;
  Input::Reset();
  host.AddModule(std::make_shared<WindowModule>(host.Events(), window));
  host.AddModule(std::make_shared<RenderModule>(std::move(graphics)));
  return true;
}

bool Backends::InstallAll(IModuleHost& host, bool windowed, const WindowOptions& options) {
  const bool hasWindow = windowed && InstallWindowed(host, options);
  // The null graphics take the size asked for the window: options of 1280 by 720 give a 1280 by
  // 720 drawable.
  if (!hasWindow) InstallHeadless(host, Vector2(static_cast<float>(options.Width), static_cast<float>(options.Height)));
  host.AddModule(std::make_shared<UiModule>());
  host.AddModule(std::make_shared<WebRequestModule>());
  Physics2D::Install(host);
  // Without a window there is no one to hear the game: keep the sound device closed.
  host.AddModule(std::make_shared<AudioModule>(hasWindow ? nullptr : std::make_shared<NullAudioBackend>()));
  return hasWindow;
}

}  // namespace Engine
