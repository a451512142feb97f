#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace App::Cli {

// `kivo-game prefs list|get KEY|delete KEY|clear` on the store in `dataDirectory`, with
// `arguments` the words after the action. list and get only read (also while a game
// runs, also in a read-only folder) and create nothing; delete and clear refuse while a
// game holds the directory. Values go to `out` (list with control characters escaped,
// get byte for byte; clear tells how many keys it removed); errors are console error
// lines. Returns the process exit code: 2 for arguments the action does not take (the
// store is not opened then), otherwise not 0 whenever the store could not be read or
// written whole.
int RunPrefsCommand(const std::filesystem::path& dataDirectory, const std::string& action,
                    const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace App::Cli
