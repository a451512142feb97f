/*
 * Makes missing parents with default permissions and only the last folder with mode 0700.
 */
#include "engine/prefs/private_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace Engine {

bool CreatePrivateDirectory(const std::filesystem::path& directory, std::string& error) {
  auto path = directory.lexically_normal();
  // A path such as 'a/b/' ends in an empty name; dropping it makes the parent 'a' instead of 'a/b'
  // itself.
  if (!path.has_filename()) path = path.parent_path();
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) return true;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
  if (mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && std::filesystem::is_directory(path, code))) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace Engine
