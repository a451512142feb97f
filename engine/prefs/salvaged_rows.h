#pragma once

// What still reads of a damaged store file, row by row: every row whose key is a text and
// whose kind and value decode. A file some of whose pages no longer read is walked from
// both ends, and then from probes between the parts that failed, so that the rows between
// two broken pages come back too.
//
//   const auto salvaged = Engine::Internal::SalvageRows(copy);
//   for (const auto& [key, value] : salvaged.Rows) store.Set(key, value);

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "engine/prefs/prefs_value.h"

namespace Engine::Internal {

struct SalvagedRows {
  std::map<std::string, PrefsValue> Rows;
  // Rows that read, but not as a kind and a value of it.
  std::size_t Lost = 0;
  // False when parts of the file did not read at all: whatever rows they held are lost.
  bool Whole = true;
};

// Reads `file`, with its journal when it has one, changing neither.
SalvagedRows SalvageRows(const std::filesystem::path& file);

}  // namespace Engine::Internal
