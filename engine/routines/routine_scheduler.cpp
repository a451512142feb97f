/*
 * Keeps started coroutines and delayed calls in lists and drives them from Tick. Start runs a
 * routine up to its first wait; the wait functions write into the entry that s_running points at,
 * IsDue reads that record in later frames, and Resume continues the innermost coroutine. Ending a
 * routine mostly just sets Stopped, and Sweep later unlinks the entry and destroys its frame, so
 * routines can start or stop others while the lists are being walked.
 */
#include "engine/routines/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/console/console.h"
#include "engine/time/time.h"

namespace Engine {

// One started routine with the chain of children it awaits. Top is the outermost coroutine, whose
// completion ends the entry; Leaf is the one to resume. If A awaits B and B awaits NextFrame, Top
// is A and Leaf is B.
struct RoutineScheduler::Entry {
  enum class Wait { None, Time, Condition };

  std::uint64_t Id = 0;
  std::string Name;
  Ref<Object> Host;
  Routine::Handle Top;
  Routine::Handle Leaf;
  Wait Kind = Wait::None;
  // Every wait lasts at least until the next frame.
  std::int64_t ReadyFrame = 0;
  double ResumeAt = 0;
  std::function<bool()> Condition;
  bool Stopped = false;
  // Inside Resume: its frame may not be destroyed before Resume returns.
  bool Running = false;
};

struct RoutineScheduler::DelayedCall {
  Ref<Object> Host;
  std::int64_t ReadyFrame = 0;
  double DueAt = 0;
  std::function<void()> Call;
  bool Cancelled = false;
};

RoutineScheduler::Entry* RoutineScheduler::s_running = nullptr;

RoutineScheduler::RoutineScheduler(HostCheck canRun) : _canRun(canRun) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Ids begin at 1, which leaves 0 for the empty handle. A body that never waits finishes inside
// this call, and its handle then already reports as not running.
Coroutine RoutineScheduler::Start(Object& host, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->Id = _nextId++;
  entry->Top = routine.Release();
  entry->Leaf = entry->Top;
  entry->Name = entry->Top ? entry->Top.promise().Name : "";
  entry->Host = &host;
  Coroutine handle(entry->Id, entry->Name);
  // The entry lives on the heap, so this reference holds even if the routine starts others and
  // _entries reallocates.
  Entry& started = *entry;
  _entries.push_back(std::move(entry));
  Resume(started);
  return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
  if (!entry.Leaf || entry.Stopped) return;
  // A routine may start another while it runs. The outer entry is put back afterwards, or the
  // outer routine's next wait would find no entry to write to.
  Entry* outer = std::exchange(s_running, &entry);
  entry.Kind = Entry::Wait::None;
  entry.Running = true;
  entry.Leaf.resume();
  entry.Running = false;
  s_running = outer;
  if (entry.Top.done()) entry.Stopped = true;
}

// A false answer is final for routines: the next Sweep stops them rather than pausing them until
// the host may run again.
bool RoutineScheduler::HostAlive(const Ref<Object>& host) const {
  const Object* object = host.Get();
  return object != nullptr && _canRun(*object);
}

// Only marks the entry, so a routine can stop itself while its own frame is still executing.
void RoutineScheduler::Stop(const Coroutine& coroutine) {
  for (auto& entry : _entries) {
    if (entry->Id == coroutine.Id()) entry->Stopped = true;
  }
}

void RoutineScheduler::StopAll(const Object& host) {
  for (auto& entry : _entries) {
    if (entry->Host.Id() == host.GetInstanceId()) entry->Stopped = true;
  }
}

bool RoutineScheduler::IsRunning(const Coroutine& coroutine) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
    return entry->Id == coroutine.Id() && !entry->Stopped && HostAlive(entry->Host);
  });
}

void RoutineScheduler::Invoke(Object& host, float delay, std::function<void()> call) {
  _calls.push_back({&host, Time::GetFrameCount() + 1, Time::GetTimeAsDouble() + delay, std::move(call)});
}

void RoutineScheduler::CancelInvokes(const Object& host) {
  for (auto& call : _calls) {
    if (call.Host.Id() == host.GetInstanceId()) call.Cancelled = true;
  }
}

void RoutineScheduler::Release(const Object& host) {
  StopAll(host);
  CancelInvokes(host);
  // Entries stay in place, as a Tick may be iterating them; Sweep removes them. Frames go
  // last: their locals may start or stop other routines as they unwind.
  std::vector<Routine::Handle> frames;
  for (auto& entry : _entries) {
    if (entry->Running || !entry->Top || entry->Host.Id() != host.GetInstanceId()) continue;
    // Emptying Top keeps Sweep from destroying the same frame a second time.
    frames.push_back(std::exchange(entry->Top, {}));
    entry->Leaf = {};
  }
  for (auto frame : frames) frame.destroy();
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
  // These tests come first so that a condition is not polled here in the frame that set it, nor
  // once its host is gone.
  if (entry.Stopped || !HostAlive(entry.Host) || Time::GetFrameCount() < entry.ReadyFrame) return false;
  switch (entry.Kind) {
    case Entry::Wait::Time:
      return Time::GetTimeAsDouble() >= entry.ResumeAt;
    case Entry::Wait::Condition:
      return entry.Condition();
    case Entry::Wait::None:
      return true;
  }
  return false;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass wait for their first frame like everyone else.
  const std::size_t routineCount = _entries.size();
  for (std::size_t i = 0; i < routineCount; ++i) {
    Entry& entry = *_entries[i];
    if (IsDue(entry)) Resume(entry);
  }
  const std::size_t callCount = _calls.size();
  for (std::size_t i = 0; i < callCount; ++i) {
    auto& call = _calls[i];
    if (call.Cancelled || Time::GetFrameCount() < call.ReadyFrame || Time::GetTimeAsDouble() < call.DueAt) continue;
    // Marked before the host check, so a call that comes due while its host may not run is
    // dropped, not retried.
    call.Cancelled = true;
    // Runs a copy, because the callable may schedule another call and growing _calls would move
    // the original while it executes.
    if (HostAlive(call.Host)) std::function<void()>(call.Call)();
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  bool anyStopped = false;
  for (auto& entry : _entries) {
    if (!HostAlive(entry->Host)) entry->Stopped = true;
    anyStopped = anyStopped || entry->Stopped;
  }
  std::erase_if(_calls, [](const DelayedCall& call) { return call.Cancelled; });
  // Most frames end no routine; they should not pay for the partition's buffer.
  if (!anyStopped) return;
  std::vector<std::unique_ptr<Entry>> finished;
  auto keep =
      std::stable_partition(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->Stopped; });
  std::move(keep, _entries.end(), std::back_inserter(finished));
  _entries.erase(keep, _entries.end());
  // Frames go last: their locals may start or stop other routines as they unwind.
  for (auto& entry : finished) {
    if (entry->Top) entry->Top.destroy();
  }
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->Stopped; }));
}

void RoutineScheduler::Clear() {
  for (auto& entry : _entries) entry->Stopped = true;
  _calls.clear();
  Sweep();
}

RoutineScheduler::Entry& RoutineScheduler::Running() {
  assert(s_running != nullptr && "routine awaitables are only valid inside a started routine");
  return *s_running;
}

void RoutineScheduler::WaitFrame(Routine::Handle leaf) {
  Entry& entry = Running();
  entry.Leaf = leaf;
  entry.Kind = Entry::Wait::None;
  entry.ReadyFrame = Time::GetFrameCount() + 1;
}

void RoutineScheduler::WaitSeconds(Routine::Handle leaf, float seconds) {
  // WaitFrame goes first because it resets Kind to None. At game time 10.0 a wait of 0.5 sets
  // ResumeAt to 10.5; a wait of 0 still lasts until the next frame.
  WaitFrame(leaf);
  Entry& entry = Running();
  entry.Kind = Entry::Wait::Time;
  entry.ResumeAt = Time::GetTimeAsDouble() + seconds;
}

void RoutineScheduler::WaitCondition(Routine::Handle leaf, std::function<bool()> condition) {
  WaitFrame(leaf);
  Entry& entry = Running();
  entry.Kind = Entry::Wait::Condition;
  entry.Condition = std::move(condition);
}

void RoutineScheduler::EnterChild(Routine::Handle child) { Running().Leaf = child; }

std::coroutine_handle<> RoutineScheduler::LeaveChild(Routine::Handle child) {
  Entry& entry = Running();
  const auto parent = child.promise().Parent;
  // With no parent, or after a stop, control falls back to Resume. Otherwise the parent continues
  // at once, in the same frame as the child's end.
  if (!parent || entry.Stopped) return std::noop_coroutine();
  entry.Leaf = parent;
  return parent;
}

void RoutineScheduler::Fail(const char* routineName, const std::string& error) {
  const std::string where = std::string("routine '") + routineName + "'";
  Console::LogException("Unhandled exception in " + where + ": " + error, where);
  // Stopping the whole entry makes LeaveChild refuse to resume a parent, so a routine awaiting the
  // failed one does not carry on as if it had succeeded.
  if (s_running) s_running->Stopped = true;
}

}  // namespace Engine
