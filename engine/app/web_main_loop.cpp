// The browser's frame loop: the page calls one frame per animation frame of the tab, so
// the browser paces the game and stops calling it while the tab is hidden. Run never
// returns to its caller: it hands the loop to the browser and unwinds to the page.
//
// What the callers of Run keep on the stack (the application itself, among others) must
// outlive that unwinding, as it would outlive a loop that never ends. So the stack
// pointer is left below Run's frame for the rest of the page's life (web/kivo_runtime.js
// puts it back there once the unwinding is over), and no later call from the page
// reuses those frames.

#include <emscripten.h>
#include <emscripten/stack.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/app/application.h"

EM_JS(void, KivoKeepStackBelow, (std::uintptr_t stackPointer), { Module.kivoKeepStackBelow(stackPointer); });

namespace Engine {

namespace {

// Animation frames come at the display's rate, taken as 60 Hz: a lower target frame rate
// runs a game frame every second, third... animation frame.
constexpr double kAnimationFramesPerSecond = 60.0;

void FollowTargetFrameRate(int framesPerSecond) {
  static int s_interval = 0;
  const int interval = std::max(1, static_cast<int>(std::lround(kAnimationFramesPerSecond / framesPerSecond)));
  if (interval == s_interval) return;
  s_interval = interval;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

}  // namespace

void Application::Idle() {
  for (auto& module : _modules) module->BeginFrame();
  // The time spent away is no frame's time.
  _lastFrameAt = _clock->Now();
}

void Application::Run() {
  const auto frame = [](void* self) {
    auto& application = *static_cast<Application*>(self);
    if (application._quitRequested) {
      emscripten_cancel_main_loop();
      application.Shutdown();
      return;
    }
    FollowTargetFrameRate(application._options.TargetFrameRate);
    if (application._paused && !application._runInBackground) {
      application.Idle();
      return;
    }
    application.RunFrame();
  };
  KivoKeepStackBelow(emscripten_stack_get_current());
  emscripten_set_main_loop_arg(frame, this, 0, true);
}

}  // namespace Engine

// The page tells when it is hidden or shown again (web/kivo_runtime.js). A hidden page
// gets no frames, so the pause, and the saves it makes, happen here and now rather than
// at a next frame that may never come.
extern "C" EMSCRIPTEN_KEEPALIVE void KivoPageShown(int shown) {
  static bool s_hidden = false;
  auto* application = Engine::Application::Current();
  if (application == nullptr || s_hidden == (shown == 0)) return;
  s_hidden = shown == 0;
  application->OnPauseChanged(s_hidden);
}
