#pragma once

// Runs the timed routines and delayed calls of every component, once per frame after
// Update. Each routine belongs to a host component and never outlives it. The scheduler
// knows its hosts as engine objects: the scene that owns it says whether a live host
// may still run (a component whose object is going may not).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace Engine {

class RoutineScheduler {
 public:
  using HostCheck = bool (*)(const Object& host);

  explicit RoutineScheduler(HostCheck canRun);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Object& host, Routine routine);
  void Stop(const Coroutine& coroutine);
  void StopAll(const Object& host);
  bool IsRunning(const Coroutine& coroutine) const;

  void Invoke(Object& host, float delay, std::function<void()> call);
  void CancelInvokes(const Object& host);
  // The host is going now: its routines end and their frames (with their locals) are
  // destroyed at once, while the host still exists; a routine in the middle of running
  // goes at the next sweep instead.
  void Release(const Object& host);

  // Resumes every routine whose wait is over and makes every due delayed call.
  void Tick();
  std::size_t RunningCount() const;
  // Ends every routine without resuming it.
  void Clear();

  // Used by the awaitables of routine.h.
  static void WaitFrame(Routine::Handle leaf);
  static void WaitSeconds(Routine::Handle leaf, float seconds);
  static void WaitCondition(Routine::Handle leaf, std::function<bool()> condition);
  static void EnterChild(Routine::Handle child);
  // The child just finished; returns what to resume next.
  static std::coroutine_handle<> LeaveChild(Routine::Handle child);
  static void Fail(const char* routineName, const std::string& error);

 private:
  struct Entry;
  struct DelayedCall;

  void Resume(Entry& entry);
  bool HostAlive(const Ref<Object>& host) const;
  bool IsDue(const Entry& entry) const;
  void Sweep();
  static Entry& Running();

  const HostCheck _canRun;
  std::vector<std::unique_ptr<Entry>> _entries;
  std::vector<DelayedCall> _calls;
  std::uint64_t _nextId = 1;
  static Entry* s_running;
};

}  // namespace Engine
