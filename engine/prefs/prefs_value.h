#pragma once

// A preference value and the decoding of the row that stores it. The store keeps a kind
// name beside each value ("int", "float", "text"); a row whose value does not fit its
// kind (written by another program, or damaged) decodes to a problem, never to a
// truncated or reinterpreted number.
//
//   const auto decoded = Engine::DecodePrefsValue("int", Engine::StoredCell{std::int64_t{7}});
//   // decoded.Value holds std::int32_t{7}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A 32-bit integer, a 32-bit float or a text (any bytes, NULs included).
using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Bytes that SQLite holds as a BLOB rather than a TEXT.
struct StoredBlob {
  std::string Bytes;
};

// One SQLite cell by its storage class: NULL, INTEGER, REAL, TEXT or BLOB.
using StoredCell = std::variant<std::monostate, std::int64_t, double, std::string, StoredBlob>;

struct DecodedPrefsValue {
  std::optional<PrefsValue> Value;
  // Why there is no value, such as "kind 'int' holding an integer beyond 32 bits".
  std::string Problem;
};

// "int", "float" or "text".
std::string_view KindName(const PrefsValue& value);

// The value of a row whose kind column holds `kind` and whose value column holds `cell`.
DecodedPrefsValue DecodePrefsValue(std::string_view kind, const StoredCell& cell);

}  // namespace Engine
