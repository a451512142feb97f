/*
 * Keeps two lists behind one mutex: work due now, and coroutines waiting for a later frame.
 * RunPending first moves the waiting entries of earlier frames behind the due work, then takes
 * items off the front one at a time until none is left. An exception from one item is reported and
 * the items after it still run.
 */
#include "engine/core/main_thread.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/report/error_report.h"
#include "engine/time/time.h"

namespace Engine {

namespace {

// Where an error escaped when it came out of work run from the queue.
constexpr const char* kQueuedWork = "main-thread work";

struct NextFrameWork {
  std::coroutine_handle<> Continuation;
  // Work posted during a frame's Update waits past that frame's own queue run.
  std::int64_t PostedInFrame;
};

struct Queue {
  std::mutex Lock;
  std::deque<std::function<void()>> Due;
  std::vector<NextFrameWork> NextFrame;
};

// Built on first use, so work can be posted even from a static initialiser.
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
  Post([continuation]() mutable { continuation.resume(); });
}

void MainThread::PostNextFrame(std::coroutine_handle<> continuation) {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  queue.NextFrame.push_back({continuation, Time::GetFrameCount()});
}

void MainThread::RunPending() {
  auto& queue = TheQueue();
  {
    const std::int64_t frame = Time::GetFrameCount();
    std::lock_guard lock(queue.Lock);
    auto& waiting = queue.NextFrame;
    // Entries that must still wait go to the front and due ones to the back, both in posting
    // order. One posted in frame 7 stays while the count is 7 and is due at 8.
    const auto due = std::stable_partition(waiting.begin(), waiting.end(),
                                           [frame](const NextFrameWork& work) { return work.PostedInFrame >= frame; });
    for (auto it = due; it != waiting.end(); ++it) {
      queue.Due.push_back([handle = it->Continuation]() mutable { handle.resume(); });
    }
    waiting.erase(due, waiting.end());
  }
  while (true) {
    std::function<void()> work;
    {
      // The lock covers only taking the item: work may post more work, and locking this mutex
      // again on the same thread would not be allowed.
      std::lock_guard lock(queue.Lock);
      if (queue.Due.empty()) return;
      work = std::move(queue.Due.front());
      queue.Due.pop_front();
    }
    try {
      work();
    } catch (const std::exception& error) {
      ErrorReport::Exception(std::string("Unhandled exception: ") + error.what(), kQueuedWork);
    } catch (...) {
      ErrorReport::Exception("Unhandled exception of an unknown type", kQueuedWork);
    }
  }
}

bool MainThread::HasPending() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  // Coroutines waiting for a later frame count too, so this can be true right after RunPending.
  return !queue.Due.empty() || !queue.NextFrame.empty();
}

void MainThread::Clear() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.Lock);
  queue.Due.clear();
  queue.NextFrame.clear();
}

}  // namespace Engine
