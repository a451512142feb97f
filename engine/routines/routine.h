#pragma once

// Timed routines: coroutines run by the engine once per frame, after Update.
//
//   Engine::Routine SpawnLoop() {
//     while (true) {
//       Spawn();
//       co_await Engine::WaitForSeconds(cooldown);   // game time
//     }
//   }
//   _loop = StartCoroutine(SpawnLoop());
//
// A routine runs at once up to its first wait. It can wait for the next frame
// (NextFrame), seconds of game time (WaitForSeconds), a condition (WaitUntil, WaitWhile)
// or another routine (co_await Child()). It ends when its body returns, when it is
// stopped, or when its component is gone.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

class RoutineScheduler;

// Handle of a started routine; an empty handle names none.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(std::uint64_t id, std::string name) : _id(id), _name(std::move(name)) {}

  std::uint64_t Id() const { return _id; }
  // The routine's function name, "SpawnLoop".
  const std::string& Name() const { return _name; }
  explicit operator bool() const { return _id != 0; }
  friend bool operator==(const Coroutine& a, const Coroutine& b) { return a._id == b._id; }

 private:
  std::uint64_t _id = 0;
  std::string _name;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    // GCC and Clang both name the coroutine here: the promise is built inside it.
    explicit promise_type(const char* name = __builtin_FUNCTION()) : Name(name) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    const char* Name;
    // The routine that awaits this one, when it was started by co_await.
    std::coroutine_handle<promise_type> Parent;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  std::string Name() const { return _handle ? _handle.promise().Name : ""; }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle Release() { return std::exchange(_handle, {}); }

  Handle _handle;
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// co_await WaitForSeconds(s): resume in the first frame at least `s` seconds of game
// time later.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
  float Seconds;
};

// co_await WaitUntil(condition): resume in the first frame in which the condition holds.
// g++ 12 destroys a lambda written inside the co_await expression twice, so one that
// captures an owner by value (a shared_ptr) must be made into a named awaitable first:
//   Engine::WaitUntil loaded([operation] { return operation->IsDone(); });
//   co_await loaded;
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
  bool await_ready() const { return Condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
  std::function<bool()> Condition;
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> condition) : Condition(std::move(condition)) {}
  bool await_ready() const { return !Condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
  std::function<bool()> Condition;
};

}  // namespace Engine
