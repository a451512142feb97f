#pragma once

// Where an analytics trail keeps its files. The disk is the real one; tests put one that
// fails on demand in its place.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace Platform::Analytics {

class TrailStorage {
 public:
  virtual ~TrailStorage() = default;

  virtual std::error_code CreateFolders(const std::filesystem::path& folder) = 0;
  // The file's size in bytes; 0 when there is none.
  virtual std::uintmax_t SizeOf(const std::filesystem::path& file) = 0;
  // Appends all of `text`, creating the file; a failed append leaves the file as it was,
  // as far as the system allows.
  virtual std::error_code Append(const std::filesystem::path& file, std::string_view text) = 0;
  // Renaming or removing a file that is not there is no error.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;

  // Files on the local disk, readable by their owner alone.
  static std::shared_ptr<TrailStorage> Disk();
};

}  // namespace Platform::Analytics
