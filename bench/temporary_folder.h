#pragma once

// A fresh folder under the system's temporary folder, removed with everything in it when
// the benchmark is done with it.

#include <filesystem>
#include <random>
#include <string>

namespace Bench {

// A fresh folder that goes with the benchmark run.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device device;
    for (;;) {
      _path = std::filesystem::temp_directory_path() / ("kivo-bench-" + std::to_string(device()));
      if (std::filesystem::create_directory(_path)) break;
    }
  }
  ~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace Bench
