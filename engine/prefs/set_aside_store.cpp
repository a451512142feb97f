/*
 * Renames a store file to a time-stamped name and then moves its side files to match. The main
 * file goes first, because the name it gets decides the names of the others. When a side file
 * cannot be moved, the earlier moves are undone and the result carries an error, with Done left
 * false.
 */
#include "engine/prefs/set_aside_store.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace Engine::Internal {

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm"};
constexpr int kMaxCopiesPerSecond = 1000;

// 0, or the errno of the failure; EEXIST when `to` exists.
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(RENAME_NOREPLACE)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL (the file system does not know the flag) and ENOSYS (the kernel does not have the call)
  // go on to the check below; any other errno, EEXIST included, is the answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A system or file system that cannot refuse to replace: check first instead.
  std::error_code error;
  if (std::filesystem::exists(to, error)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
  path += suffix;
  return path;
}

}  // namespace

SetAside SetAsideStore(const std::filesystem::path& file) {
  SetAside result;
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  int error = EEXIST;
  // Only EEXIST leads to another name: the second attempt ends in "-2", the third in "-3". Success
  // or a different error ends the loop at once.
  for (int attempt = 1; attempt <= kMaxCopiesPerSecond && error == EEXIST; ++attempt) {
    result.Copy = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    error = MoveWithoutReplacing(file, result.Copy);
  }
  if (error != 0) {
    result.Error = std::strerror(error);
    return result;
  }
  std::vector<const char*> moved;
  for (const char* suffix : kSideFiles) {
    const auto side = WithSuffix(file, suffix);
    std::error_code missing;
    if (!std::filesystem::exists(side, missing)) continue;
    if (const int sideError = MoveWithoutReplacing(side, WithSuffix(result.Copy, suffix)); sideError != 0) {
      // A new store must not meet the old journal: put everything back as it was.
      result.Error = "its '" + std::string(suffix + 1) + "' file could not be moved: " + std::strerror(sideError);
      for (const char* back : moved) MoveWithoutReplacing(WithSuffix(result.Copy, back), WithSuffix(file, back));
      MoveWithoutReplacing(result.Copy, file);
      return result;
    }
    moved.push_back(suffix);
  }
  result.Done = true;
  return result;
}

}  // namespace Engine::Internal
