/*
 * Keeps the addresses of unfinished coroutine frames that have no owner. A frame enters when its
 * Task is released early, and leaves when it finishes or when DestroyWaitingTasks takes it.
 * Waiters are handed to the main-thread queue, and errors nobody observed go to the error report.
 */
#include "engine/core/task.h"

#include <string>
#include <unordered_set>

#include "engine/core/main_thread.h"
#include "engine/report/error_report.h"

namespace Engine {

namespace Internal {

namespace {

std::unordered_set<void*>& Detached() {
  static std::unordered_set<void*> detached;
  return detached;
}

}  // namespace

void TrackDetached(std::coroutine_handle<> task) { Detached().insert(task.address()); }

void ForgetDetached(std::coroutine_handle<> task) { Detached().erase(task.address()); }

void ResumeOnMainThread(std::coroutine_handle<> waiter) { MainThread::Post(waiter); }

void ReportUnobservedTaskError(std::exception_ptr error) {
  // An exception_ptr can't be inspected directly; rethrowing it here gives access to what().
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    ErrorReport::Exception(std::string("Unhandled exception: ") + exception.what(), "task nobody awaited");
  } catch (...) {
    ErrorReport::Exception("Unhandled exception of an unknown type", "task nobody awaited");
  }
}

}  // namespace Internal

void DestroyWaitingTasks() {
  auto& detached = Internal::Detached();
  // A destroyed frame lets go of the task it awaited, which joins the set in turn.
  while (!detached.empty()) {
    void* task = *detached.begin();
    // Erased before the destroy, because destroying a frame can insert others and invalidate
    // iterators; each pass therefore starts again at begin().
    detached.erase(detached.begin());
    std::coroutine_handle<>::from_address(task).destroy();
  }
}

}  // namespace Engine
