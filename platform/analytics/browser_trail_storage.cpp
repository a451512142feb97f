// The analytics trails in a browser: the files of the data folder, which IndexedDB keeps
// from one visit to the next, and every line in the browser's console as well, where a
// developer reads them without digging into the page's storage.

#include <emscripten.h>

#include <string>

#include "engine/os/data_files.h"
#include "platform/analytics/disk_trail_storage.h"

EM_JS(void, KivoConsoleTrailLine, (const char* file, const char* line),
      { console.log("%s %s", UTF8ToString(file), UTF8ToString(line)); });

namespace Platform::Analytics {

namespace {

class BrowserTrailStorage final : public DiskTrailStorage {
 public:
  std::error_code Append(const std::filesystem::path& file, std::string_view text) override {
    std::string line(text);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    KivoConsoleTrailLine(file.filename().c_str(), line.c_str());
    const std::error_code error = DiskTrailStorage::Append(file, text);
    if (!error) Engine::DataFiles::Written(file);
    return error;
  }
};

}  // namespace

std::shared_ptr<TrailStorage> TrailStorage::Disk() { return std::make_shared<BrowserTrailStorage>(); }

}  // namespace Platform::Analytics
