#include "engine/prefs/store_files.h"

namespace Engine::Internal {

// SQLite's own writes are all the desktop needs.
void StoreFilesWritten(const std::filesystem::path& storeFile) { (void)storeFile; }

}  // namespace Engine::Internal
