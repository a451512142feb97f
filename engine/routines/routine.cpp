#include "engine/routines/routine.h"

#include <exception>

#include "engine/routines/routine_scheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) const noexcept {
  return RoutineScheduler::LeaveChild(self);
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    RoutineScheduler::Fail(Name, error.what());
  } catch (...) {
    RoutineScheduler::Fail(Name, "unknown error");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  _handle.promise().Parent = parent;
  RoutineScheduler::EnterChild(_handle);
  return _handle;
}

void NextFrame::await_suspend(Routine::Handle routine) const { RoutineScheduler::WaitFrame(routine); }

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
  RoutineScheduler::WaitSeconds(routine, Seconds);
}

void WaitUntil::await_suspend(Routine::Handle routine) { RoutineScheduler::WaitCondition(routine, Condition); }

void WaitWhile::await_suspend(Routine::Handle routine) {
  RoutineScheduler::WaitCondition(routine, [condition = Condition] { return !condition(); });
}

}  // namespace Engine
