// The data folder in a browser is an IDBFS mount, which lives in the tab's memory until
// copied to IndexedDB: each write that must last is copied at once (one copy at a time;
// writes made meanwhile go with the next), and the page copies again when it is hidden
// or closed (web/kivo_runtime.js).

#include <emscripten.h>

#include "engine/os/data_files.h"

EM_JS(void, KivoSyncDataFiles, (), { Module.kivoSyncDataFiles(); });

namespace Engine::DataFiles {

void Written(const std::filesystem::path& file) {
  (void)file;
  KivoSyncDataFiles();
}

}  // namespace Engine::DataFiles
