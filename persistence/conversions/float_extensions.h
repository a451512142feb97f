/*
 * Turns text or an optional value into a float or double, with the caller's default for text that
 * does not parse and for an empty optional.
 */
#pragma once

#include <optional>
#include <string_view>

#include "persistence/conversions/number_extensions.h"
#include "persistence/conversions/number_parsing.h"

namespace Kivo::Extensions {

class FloatExtensions : public NumberExtensions<float> {
 public:
  static float ToFloatOrDefault(std::string_view value, float defaultValue) {
    // A number too large for float is no failure: "1e39" gives infinity here and not the default.
    return Internal::ParseFloat(value).value_or(defaultValue);
  }
  static float ToFloatOrDefault(const std::optional<float>& value, float defaultValue) {
    return ValueOrDefault(value, defaultValue);
  }
};

class DoubleExtensions : public NumberExtensions<double> {
 public:
  static double ToDoubleOrDefault(std::string_view value, double defaultValue) {
    return Internal::ParseDouble(value).value_or(defaultValue);
  }
  static double ToDoubleOrDefault(const std::optional<double>& value, double defaultValue) {
    return ValueOrDefault(value, defaultValue);
  }
};

}  // namespace Kivo::Extensions
