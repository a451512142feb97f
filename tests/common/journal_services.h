#pragma once

// Test services that write their lifecycle steps into a shared journal, so a test can
// read the order in which the container called them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "framework/services/service_base.h"
#include "framework/services/tickables.h"

namespace Kivo::Testing {

using Journal = std::vector<std::string>;

// A service under interface I, tickable in all three passes.
template <class I>
class JournalService : public Services::ServiceBase,
                       public I,
                       public Services::ITickable,
                       public Services::IFixedTickable,
                       public Services::ILateTickable {
 public:
  JournalService(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

  void Inject() override { Note("Inject"); }
  Engine::Task<> InitAsync() override {
    Note("InitAsync");
    if (InitDone) co_await InitDone->GetTask();
    if (FailInit) throw std::runtime_error(_name + " failed to initialise");
    Note("Initialised");
  }
  void Pause(bool isPause) override {
    Note(isPause ? "Pause(true)" : "Pause(false)");
    if (DuringPass) DuringPass();
  }
  void Destroy() override {
    Note("Destroy");
    if (FailDestroy) throw std::runtime_error(_name + " failed to tear down");
  }
  void Tick() override {
    Note("Tick");
    if (DuringPass) DuringPass();
  }
  void FixedTick() override {
    Note("FixedTick");
    if (DuringPass) DuringPass();
  }
  void LateTick() override {
    Note("LateTick");
    if (DuringPass) DuringPass();
  }

  // Set to hold the initialisation until the test completes it.
  std::shared_ptr<Engine::TaskCompletionSource<>> InitDone;
  // Runs inside each tick and pause call.
  std::function<void()> DuringPass;
  bool FailInit = false;
  bool FailDestroy = false;

 private:
  void Note(const std::string& step) { _journal.push_back(_name + "." + step); }

  std::string _name;
  Journal& _journal;
};

// Distinct interfaces for the tests to register under.
class IFirstService : public virtual Services::IProjectService {};
class ISecondService : public virtual Services::IProjectService {};
class IThirdService : public virtual Services::IProjectService {};
class ISceneOneService : public virtual Services::ISceneService {};
class ISceneTwoService : public virtual Services::ISceneService {};
// Neither scope: registered, paused, but never set up or torn down.
class IScopelessService : public virtual Services::IService {};

// Journal entries that start with `prefix`.
inline Journal Filter(const Journal& journal, const std::string& prefix) {
  Journal matching;
  for (const auto& entry : journal) {
    if (entry.rfind(prefix, 0) == 0) matching.push_back(entry);
  }
  return matching;
}

}  // namespace Kivo::Testing
