#pragma once

// Invariant-culture number parsing that reports failure instead of throwing.
// Integers: optional white space, optional sign, decimal digits, optional white space.
// Floating point: the same, plus a decimal point, an exponent, "," group separators in
// the integer part, and Infinity / -Infinity / NaN. A value beyond the floating type's
// range reads as an infinity.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kivo::Extensions::Internal {

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace Kivo::Extensions::Internal
