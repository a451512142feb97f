#pragma once

// After the program wrote a file of its data folder that must outlive the run (the
// preferences store, the analytics trails). The desktop's file system keeps what was
// written and nothing more is done; a browser keeps its files in the tab's memory and
// copies the data folder to the page's lasting storage (IndexedDB) from here.
//
//   Engine::DataFiles::Written(dataPath / "analytics" / "app_metrica.jsonl");

#include <filesystem>

namespace Engine::DataFiles {

void Written(const std::filesystem::path& file);

}  // namespace Engine::DataFiles
