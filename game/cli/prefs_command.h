#pragma once

#include <filesystem>
#include <string>

namespace App::Cli {

// `kivo-game prefs list|get KEY|delete KEY|clear` on the store in `dataDirectory`.
// Returns the process exit code.
int RunPrefsCommand(const std::filesystem::path& dataDirectory, const std::string& action, const std::string& key);

}  // namespace App::Cli
