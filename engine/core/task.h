#pragma once

// Asynchronous work as C++20 coroutines. A Task starts at once and runs until its first
// wait; awaiting a finished task continues without a pause, so a chain of tasks that all
// complete at once finishes inside the first call. Work that finishes later resumes its
// awaiter from MainThread's queue, always on the main thread.
//
//   Engine::Task<> InitAsync() {
//     co_await _appServices.CheckDependenciesAsync();   // may finish frames later
//     Init();
//   }
//
// A Task that is dropped before it finishes keeps running on its own (fire and forget);
// an error that nobody awaited is written to the console's error channel. One still
// waiting when the application ends goes with the run (DestroyWaitingTasks).

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

template <class T = void>
class Task;

namespace Internal {

void ReportUnobservedTaskError(std::exception_ptr error);
// The tasks that run on with no owner and have not finished.
void TrackDetached(std::coroutine_handle<> task);
void ForgetDetached(std::coroutine_handle<> task);
// Out of line, so the header does not pull the main-thread queue into every includer.
void ResumeOnMainThread(std::coroutine_handle<> waiter);

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct TaskPromiseBase {
  std::coroutine_handle<> Continuation;
  std::exception_ptr Error;
  bool Detached = false;
  bool Observed = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { Error = std::current_exception(); }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      auto& promise = self.promise();
      if (promise.Detached) {
        if (promise.Error) ReportUnobservedTaskError(promise.Error);
        ForgetDetached(self);
        self.destroy();
        return std::noop_coroutine();
      }
      return promise.Continuation ? promise.Continuation : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> Value;
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& value) {
    Value.emplace(std::forward<U>(value));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace Internal

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Internal::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : _handle(handle) {}
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(_handle); }
  bool IsCompleted() const { return _handle && _handle.done(); }

  // Lets the work run on without an owner; see the header comment.
  void Detach() && { Release(); }

  bool await_ready() const noexcept { return _handle.done(); }
  void await_suspend(std::coroutine_handle<> awaiter) const noexcept { _handle.promise().Continuation = awaiter; }
  T await_resume() const {
    auto& promise = _handle.promise();
    promise.Observed = true;
    if (promise.Error) std::rethrow_exception(promise.Error);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.Value);
  }

 private:
  void Release() {
    if (!_handle) return;
    auto& promise = _handle.promise();
    if (_handle.done()) {
      if (promise.Error && !promise.Observed) Internal::ReportUnobservedTaskError(promise.Error);
      _handle.destroy();
    } else {
      promise.Detached = true;
      Internal::TrackDetached(_handle);
    }
    _handle = {};
  }

  Handle _handle;
};

namespace Internal {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace Internal

inline Task<> CompletedTask() { co_return; }

// Destroys every task that runs on with no owner and still waits, with the tasks it
// waits for and all their frames hold: nothing will resume them once the run they
// waited in is over (its queue is gone). The application calls it when it ends.
void DestroyWaitingTasks();

template <class T>
Task<T> FromResult(T value) {
  co_return value;
}

// A task finished by hand: SetResult (or SetException) completes it, and its awaiter
// resumes from the main-thread queue.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _state(std::make_shared<State>()) {}

  Task<T> GetTask() const { return Await(_state); }
  bool IsCompleted() const { return _state->Done; }

  void SetResult()
    requires std::is_void_v<T>
  {
    if (_state->Done) return;
    _state->Value.emplace();
    Complete();
  }
  template <class U>
    requires(!std::is_void_v<T>)
  void SetResult(U&& value) {
    if (_state->Done) return;
    _state->Value.emplace(std::forward<U>(value));
    Complete();
  }
  void SetException(std::exception_ptr error) {
    if (_state->Done) return;
    _state->Error = std::move(error);
    Complete();
  }

 private:
  struct State {
    std::optional<Internal::TaskValue<T>> Value;
    std::exception_ptr Error;
    bool Done = false;
    std::coroutine_handle<> Waiter;
  };

  struct Awaiter {
    // Constructed, not brace-initialised: GCC 12 destroys a brace-initialised aggregate
    // awaiter twice, which released the shared state once too often.
    explicit Awaiter(std::shared_ptr<State> shared) : Shared(std::move(shared)) {}
    // Gone while still waiting (its task destroyed with the run): a later result finds
    // nobody to resume.
    ~Awaiter() {
      if (Shared) Shared->Waiter = {};
    }
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    std::shared_ptr<State> Shared;
    bool await_ready() const noexcept { return Shared->Done; }
    void await_suspend(std::coroutine_handle<> waiter) const noexcept { Shared->Waiter = waiter; }
    Internal::TaskValue<T> await_resume() const {
      if (Shared->Error) std::rethrow_exception(Shared->Error);
      if constexpr (std::is_void_v<T>) {
        return {};
      } else {
        return std::move(*Shared->Value);
      }
    }
  };

  static Task<T> Await(std::shared_ptr<State> state) {
    if constexpr (std::is_void_v<T>) {
      co_await Awaiter(std::move(state));
    } else {
      co_return co_await Awaiter(std::move(state));
    }
  }

  void Complete() {
    _state->Done = true;
    if (auto waiter = std::exchange(_state->Waiter, {})) Internal::ResumeOnMainThread(waiter);
  }

  std::shared_ptr<State> _state;
};

}  // namespace Engine
