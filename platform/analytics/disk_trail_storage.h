#pragma once

// Trail files on the local disk, readable by their owner alone.

#include "platform/analytics/trail_storage.h"

namespace Platform::Analytics {

class DiskTrailStorage : public TrailStorage {
 public:
  std::error_code CreateFolders(const std::filesystem::path& folder) override;
  std::uintmax_t SizeOf(const std::filesystem::path& file) override;
  std::error_code Append(const std::filesystem::path& file, std::string_view text) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& file) override;
};

}  // namespace Platform::Analytics
