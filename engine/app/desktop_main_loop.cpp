// The desktop's frame loop: the application paces its frames itself, sleeping between them.

#include <chrono>
#include <thread>

#include "engine/app/application.h"
#include "engine/time/clock.h"

namespace Engine {

void Application::Idle() {
  for (auto& module : _modules) module->BeginFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The time spent away is no frame's time.
  _lastFrameAt = _clock->Now();
}

void Application::Run() {
  const bool realClock = dynamic_cast<VirtualClock*>(_clock.get()) == nullptr;
  while (!_quitRequested) {
    if (realClock && _paused && !_runInBackground) {
      Idle();
      continue;
    }
    const double frameStart = _clock->Now();
    RunFrame();
    if (realClock) {
      const double remaining = FrameLength() - (_clock->Now() - frameStart);
      if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
  }
}

}  // namespace Engine
