#pragma once

// Installs a stand-in behind its SDK's door (Door::SetCurrent) for as long as the
// application runs: a module that does nothing in the frame puts the door's default
// back when the application ends and lets its modules go, unless another stand-in has
// been installed since.
//
//   auto analytics = std::make_shared<SimulatedFirebaseAnalytics>(trail);
//   InstallForTheRun<FirebaseAnalytics>(host, analytics);

#include <functional>
#include <memory>

#include "engine/core/engine_module.h"

namespace Platform {

class EndOfRunHook final : public Engine::IEngineModule {
 public:
  explicit EndOfRunHook(std::function<void()> action) : _action(std::move(action)) {}
  ~EndOfRunHook() override {
    if (_action) _action();
  }
  EndOfRunHook(const EndOfRunHook&) = delete;
  EndOfRunHook& operator=(const EndOfRunHook&) = delete;

 private:
  std::function<void()> _action;
};

template <class Door, class StandIn>
void InstallForTheRun(Engine::IModuleHost& host, const std::shared_ptr<StandIn>& standIn) {
  Door::SetCurrent(standIn);
  host.AddModule(std::make_shared<EndOfRunHook>([weak = std::weak_ptr<StandIn>(standIn)] {
    const auto installed = weak.lock();
    if (installed && &Door::Current() == installed.get()) Door::SetCurrent(nullptr);
  }));
}

}  // namespace Platform
