#pragma once

// After the preferences store wrote its file. On the desktop the file system holds what
// SQLite wrote and nothing more is done; a browser keeps its files in the tab's memory
// and copies them to the page's lasting storage (IndexedDB) from here.

#include <filesystem>

namespace Engine::Internal {

void StoreFilesWritten(const std::filesystem::path& storeFile);

}  // namespace Engine::Internal
