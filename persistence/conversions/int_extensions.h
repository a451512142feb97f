/*
 * Turns text or an optional value into a 32-bit or 64-bit integer, with the caller's default for
 * text that is no such number and for an empty optional.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "persistence/conversions/number_extensions.h"
#include "persistence/conversions/number_parsing.h"

namespace Kivo::Extensions {

class IntExtensions : public NumberExtensions<std::int32_t> {
 public:
  static std::int32_t ToIntOrDefault(std::string_view value, std::int32_t defaultValue) {
    // The limits make a number that does not fit fail instead of wrapping: "2147483648", one above
    // the largest, gives the default.
    const auto parsed = Internal::ParseInteger(value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    // The range was checked during parsing, so the cast loses nothing.
    return parsed ? static_cast<std::int32_t>(*parsed) : defaultValue;
  }
  static std::int32_t ToIntOrDefault(const std::optional<std::int32_t>& value, std::int32_t defaultValue) {
    return ValueOrDefault(value, defaultValue);
  }
};

class LongExtensions : public NumberExtensions<std::int64_t> {
 public:
  static std::int64_t ToLongOrDefault(std::string_view value, std::int64_t defaultValue) {
    const auto parsed = Internal::ParseInteger(value, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max());
    return parsed.value_or(defaultValue);
  }
  static std::int64_t ToLongOrDefault(const std::optional<std::int64_t>& value, std::int64_t defaultValue) {
    return ValueOrDefault(value, defaultValue);
  }
};

}  // namespace Kivo::Extensions
