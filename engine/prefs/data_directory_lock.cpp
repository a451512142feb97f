#include "engine/prefs/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/prefs/private_directory.h"

namespace Engine {

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

bool IsProcessId(const std::string& text) {
  return !text.empty() && text.size() < 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
  std::string error;
  if (!CreatePrivateDirectory(directory, error)) {
    _problem = "the data directory '" + directory.string() + "' cannot be created: " + error;
    return;
  }
  const auto file = directory / kFileName;
  _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // An existing lock file in a folder we may only read can still be locked.
  if (_descriptor < 0) _descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (_descriptor < 0) {
    _problem = "the lock file '" + file.string() + "' cannot be opened: " + std::strerror(errno);
    return;
  }
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    close(_descriptor);
    _descriptor = -1;
    if (lockError == EWOULDBLOCK) {
      _state = State::HeldElsewhere;
      DescribeHolder(directory);
    } else {
      _problem = "the lock file '" + file.string() + "' cannot be locked: " + std::strerror(lockError);
    }
    return;
  }
  _state = State::Held;
  const std::string id = std::to_string(getpid()) + "\n";
  // Without the id the lock holds all the same; a refused process only cannot name us.
  // Written over the last holder's id, and cut to size only when that was longer: a
  // truncation to nothing frees the file's block and costs a start up to a millisecond.
  const auto length = static_cast<off_t>(id.size());
  struct stat status {};
  [[maybe_unused]] const bool named =
      pwrite(_descriptor, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size()) &&
      fstat(_descriptor, &status) == 0 && (status.st_size == length || ftruncate(_descriptor, length) == 0);
}

DataDirectoryLock::~DataDirectoryLock() {
  if (_descriptor >= 0) close(_descriptor);
}

void DataDirectoryLock::DescribeHolder(const std::filesystem::path& directory) {
  const std::string id = FirstLine(directory / kFileName);
  std::string holder = "another process";
  if (IsProcessId(id)) {
    holder = "process " + id;
    const std::string name = FirstLine(std::filesystem::path("/proc") / id / "comm");
    if (!name.empty()) holder += " (" + name + ")";
  }
  _problem =
      "The data directory '" + directory.string() + "' is in use by " + holder + "; only one game at a time may use it";
}

}  // namespace Engine
