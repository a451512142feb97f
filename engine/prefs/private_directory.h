#pragma once

// Creates a folder that only its owner may enter (0700), with any missing parents; a
// folder that exists already is left as it is.

#include <filesystem>
#include <string>

namespace Engine {

// False, with the reason in `error`, when the folder neither exists nor could be made.
bool CreatePrivateDirectory(const std::filesystem::path& directory, std::string& error);

}  // namespace Engine
