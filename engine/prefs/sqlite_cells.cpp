/*
 * Turns the cells of an SQLite statement into the store's values, binds text to a statement, and
 * builds the URI for opening a file as immutable.
 */
#include "engine/prefs/sqlite_cells.h"

#include <cstdint>

namespace Engine::Internal {

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is asked for before its size: this call may convert the cell to UTF-8, and the byte
  // count must be that of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

StoredCell ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
      return ColumnText(statement, column);
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      // SQLite returns a null pointer for a blob of zero length, which becomes an empty blob here.
      return StoredBlob{bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string()};
    }
    default:
      return std::monostate{};
  }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the view need not outlive this call.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Unsigned bytes keep c >> 4 within the hex table for values from 0x80 up; '#' (0x23) becomes
  // "%23".
  for (const unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

}  // namespace Engine::Internal
