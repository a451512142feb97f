#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace App::Cli {

// `kivo-game prefs list|get KEY|delete KEY|clear` on the store in `dataDirectory`.
// list and get only read (also while a game runs, also in a read-only folder) and
// create nothing; delete and clear refuse while a game holds the directory. Values go to
// `out` (list with control characters escaped, get byte for byte); errors are console
// error lines. Returns the process exit code: not 0 whenever the store could not be read
// or written whole.
int RunPrefsCommand(const std::filesystem::path& dataDirectory, const std::string& action, const std::string& key,
                    std::ostream& out);

}  // namespace App::Cli
