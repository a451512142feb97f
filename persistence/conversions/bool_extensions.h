#pragma once

#include <optional>
#include <string_view>

#include "persistence/conversions/int_extensions.h"

namespace Kivo::Extensions {

// The one numeric form of a bool wherever it is stored: 1 and 0.
class BoolExtensions {
 public:
  static int ToIntByBool(bool value) { return value ? 1 : 0; }
  // Only exactly 1 is true: 2 and -1 are false.
  static bool ToBoolByInt(int value) { return value == 1; }
  // The text as an integer is 1: "1", "01", " 1 " are true; "true" is not.
  static bool ToBoolByString(std::string_view value) { return IntExtensions::ToIntOrDefault(value, 0) == 1; }
  static bool ToBoolOrDefault(const std::optional<bool>& value, bool defaultValue) {
    return value.value_or(defaultValue);
  }
};

}  // namespace Kivo::Extensions
