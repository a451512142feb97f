#pragma once

// Reading and binding the cells of an SQLite statement as the store's values, for every
// reader of store files (the store itself, the salvage of a damaged one).
//
//   BindText(statement, 1, key);
//   if (sqlite3_step(statement) == SQLITE_ROW) cell = ReadCell(statement, 0);

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_value.h"

namespace Engine::Internal {

// The column's text, NULs included; empty for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);
// The column's cell by its storage class.
StoredCell ReadCell(sqlite3_stmt* statement, int column);
void BindText(sqlite3_stmt* statement, int index, std::string_view text);

// A URI that opens `file` as a database nobody changes: no journal, no locks, nothing
// created or written beside it; the file alone is read, without its journal.
std::string ImmutableUri(const std::filesystem::path& file);

}  // namespace Engine::Internal
