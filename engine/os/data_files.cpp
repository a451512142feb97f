#include "engine/os/data_files.h"

namespace Engine::DataFiles {

// The file system holds what was written.
void Written(const std::filesystem::path& file) { (void)file; }

}  // namespace Engine::DataFiles
