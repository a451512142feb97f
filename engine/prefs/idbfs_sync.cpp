// The store's files in a browser: the data folder is an IDBFS mount, which lives in the
// tab's memory until copied to IndexedDB. Each save that wrote is copied at once; the
// page copies again when it is hidden or closed (web/kivo_runtime.js).

#include <emscripten.h>

#include "engine/prefs/store_files.h"

EM_JS(void, KivoSyncStoreFiles, (), { Module.kivoSyncStoreFiles(); });

namespace Engine::Internal {

void StoreFilesWritten(const std::filesystem::path& storeFile) {
  (void)storeFile;
  KivoSyncStoreFiles();
}

}  // namespace Engine::Internal
