#pragma once

// One game per data directory: an exclusive lock on the file kivo-game.lock in it. The
// system drops the lock when the process ends, however it ends (a kill included), so a
// lock is never left behind. The file holds the holder's process id, so a process that
// is refused can say which one holds it.
//
//   const Engine::DataDirectoryLock lock(dataDirectory);
//   if (lock.GetState() == Engine::DataDirectoryLock::State::HeldElsewhere) {
//     Engine::Console::LogError(lock.Problem());
//     return 1;
//   }

#include <filesystem>
#include <string>

namespace Engine {

class DataDirectoryLock {
 public:
  static constexpr const char* kFileName = "kivo-game.lock";

  enum class State {
    Held,           // this process holds the directory until the lock is destroyed
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock could be taken (an unwritable folder); nobody else holds it
  };

  // Takes the lock, creating the directory (for its owner alone) and the lock file.
  explicit DataDirectoryLock(const std::filesystem::path& directory);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  State GetState() const { return _state; }
  // Why the lock is not held, in words: which process holds it, or what went wrong.
  const std::string& Problem() const { return _problem; }

 private:
  void DescribeHolder(const std::filesystem::path& directory);

  int _descriptor = -1;
  State _state = State::Unavailable;
  std::string _problem;
};

}  // namespace Engine
