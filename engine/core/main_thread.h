#pragma once

// The queue of completed asynchronous work. Whatever finishes elsewhere (a task
// completion source, an HTTP answer) posts its continuation here, and the application
// loop runs it on the main thread once per frame.

#include <coroutine>
#include <functional>

namespace Engine {

class MainThread {
 public:
  // Safe to call from any thread.
  static void Post(std::function<void()> work);
  static void Post(std::coroutine_handle<> continuation);
  // Runs at the first RunPending of a later frame than this one (main thread only).
  static void PostNextFrame(std::coroutine_handle<> continuation);

  // Makes next-frame work due, then runs queued work until the queue is empty, including
  // work posted while it runs. Called by the loop once per frame.
  static void RunPending();
  static bool HasPending();
  // Drops everything queued without running it; used when the application shuts down.
  static void Clear();
};

// co_await NextFrameAsync() inside a Task resumes in the next frame's queue run.
struct NextFrameAsync {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> continuation) const { MainThread::PostNextFrame(continuation); }
  void await_resume() const noexcept {}
};

}  // namespace Engine
