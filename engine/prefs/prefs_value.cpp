/*
 * Turns a stored kind name and cell into a typed value, or into a text saying why they do not fit.
 * The kind picks a decoder, which first requires the matching storage class and then, for numbers,
 * checks the range before narrowing. No conversion between classes is tried, so an integer cell
 * under 'float' is a problem.
 */
#include "engine/prefs/prefs_value.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

const char* StorageClassName(const StoredCell& cell) {
  // Indexed by the variant's alternative, so the order must match that of StoredCell.
  constexpr const char* kNames[] = {"a NULL", "an integer", "a real number", "a text", "a blob"};
  return kNames[cell.index()];
}

DecodedPrefsValue Problem(std::string_view kind, const std::string& what) {
  return {std::nullopt, "kind '" + std::string(kind) + "' holding " + what};
}

DecodedPrefsValue DecodeInt(const StoredCell& cell) {
  const auto* integer = std::get_if<std::int64_t>(&cell);
  if (integer == nullptr) return Problem("int", StorageClassName(cell));
  // Checked before the cast: 2147483647 passes, while 2147483648 would come out as a different
  // number.
  if (*integer < std::numeric_limits<std::int32_t>::min() || *integer > std::numeric_limits<std::int32_t>::max()) {
    return Problem("int", "an integer beyond 32 bits");
  }
  return {static_cast<std::int32_t>(*integer), {}};
}

DecodedPrefsValue DecodeFloat(const StoredCell& cell) {
  const auto* real = std::get_if<double>(&cell);
  if (real == nullptr) return Problem("float", StorageClassName(cell));
  // Infinities are what a float infinity was stored as; a finite number past the float
  // range was never written by this store.
  if (std::isnan(*real) || (std::isfinite(*real) && std::abs(*real) > std::numeric_limits<float>::max())) {
    return Problem("float", "a number beyond 32-bit float range");
  }
  return {static_cast<float>(*real), {}};
}

DecodedPrefsValue DecodeText(const StoredCell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  if (text == nullptr) return Problem("text", StorageClassName(cell));
  return {*text, {}};
}

}  // namespace

std::string_view KindName(const PrefsValue& value) {
  // Same order as PrefsValue's alternatives, and the same spellings that DecodePrefsValue accepts.
  constexpr std::string_view kNames[] = {"int", "float", "text"};
  return kNames[value.index()];
}

DecodedPrefsValue DecodePrefsValue(std::string_view kind, const StoredCell& cell) {
  if (kind == "int") return DecodeInt(cell);
  if (kind == "float") return DecodeFloat(cell);
  if (kind == "text") return DecodeText(cell);
  constexpr std::size_t kShownLength = 40;
  return {std::nullopt, "an unknown kind '" + std::string(kind.substr(0, kShownLength)) + "'"};
}

}  // namespace Engine
