#pragma once

// Root passes every file permission check, so a folder made read-only in a test run as
// root would stay writable. While one of these lives, the calling thread obeys file
// modes like any user: CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER leave its
// effective capabilities, and come back when it ends. For other users it does nothing.
//
//   std::filesystem::permissions(folder, std::filesystem::perms::owner_read | ...);
//   const ObeyFileModes obey;
//   // writing into `folder` now fails with EACCES

namespace Engine::Testing {

class ObeyFileModes {
 public:
  ObeyFileModes();
  ~ObeyFileModes();
  ObeyFileModes(const ObeyFileModes&) = delete;
  ObeyFileModes& operator=(const ObeyFileModes&) = delete;

 private:
  unsigned _savedEffective[2] = {0, 0};
  bool _dropped = false;
};

}  // namespace Engine::Testing
