/*
 * Gives a value its display text, or the caller's default when an optional is empty or a pointer
 * is null.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/enum.h"
#include "persistence/conversions/invariant_text.h"

namespace Kivo::Extensions {

class StringExtensions {
 public:
  // The value's default text form: numbers in the invariant culture, bools as
  // True/False, enumerations by member name.
  template <class T>
  static std::string ToDisplayText(const T& value) {
    // bool and the floating types are arithmetic too, so they must be tested before the
    // std::to_string branch, which would turn true into "1" and 0.5 into "0.500000".
    if constexpr (std::is_same_v<T, bool>) {
      return FormatInvariant(value);
    } else if constexpr (std::is_enum_v<T>) {
      return Engine::ToString(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return FormatInvariant(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else {
      // Whatever is left must convert to std::string explicitly, or the call does not compile.
      return std::string(value);
    }
  }

  template <class T>
  static std::string ToStringOrDefault(const std::optional<T>& value, const std::string& defaultValue) {
    return value ? ToDisplayText(*value) : defaultValue;
  }
  template <class T>
  static std::string ToStringOrDefault(const T* value, const std::string& defaultValue) {
    return value ? ToDisplayText(*value) : defaultValue;
  }
};

}  // namespace Kivo::Extensions
