#include "engine/core/main_thread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/console/console.h"

namespace Engine {

namespace {

struct Queue {
  std::mutex Lock;
  std::deque<std::function<void()>> Due;
  std::vector<std::coroutine_handle<>> NextFrame;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  queue.Due.push_back(std::move(work));
}

void MainThread::Post(std::coroutine_handle<> continuation) {
  Post([continuation] { continuation.resume(); });
}

void MainThread::PostNextFrame(std::coroutine_handle<> continuation) {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  queue.NextFrame.push_back(continuation);
}

void MainThread::RunPending() {
  auto& queue = TheQueue();
  {
    std::lock_guard lock(queue.Lock);
    for (auto handle : queue.NextFrame) queue.Due.push_back([handle] { handle.resume(); });
    queue.NextFrame.clear();
  }
  while (true) {
    std::function<void()> work;
    {
      std::lock_guard lock(queue.Lock);
      if (queue.Due.empty()) return;
      work = std::move(queue.Due.front());
      queue.Due.pop_front();
    }
    try {
      work();
    } catch (const std::exception& error) {
      Console::LogError(std::string("Unhandled exception: ") + error.what());
    }
  }
}

bool MainThread::HasPending() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  return !queue.Due.empty() || !queue.NextFrame.empty();
}

void MainThread::Clear() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  queue.Due.clear();
  queue.NextFrame.clear();
}

}  // namespace Engine
