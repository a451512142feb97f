#pragma once

// What every number type offers: exact comparisons (no tolerance; anything compared
// with NaN is false) and the value of an optional or a default.

#include <optional>

namespace Kivo::Extensions {

template <class T>
class NumberExtensions {
 public:
  static bool IsEqual(T value1, T value2) { return value1 == value2; }
  static bool IsGreaterThan(T value1, T value2) { return value1 > value2; }
  static bool IsLessThan(T value1, T value2) { return value1 < value2; }
  static bool IsGreaterOrEqual(T value1, T value2) { return value1 >= value2; }
  static bool IsLessOrEqual(T value1, T value2) { return value1 <= value2; }

 protected:
  static T ValueOrDefault(const std::optional<T>& value, T defaultValue) { return value.value_or(defaultValue); }
};

}  // namespace Kivo::Extensions
