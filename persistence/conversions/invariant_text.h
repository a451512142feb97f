#pragma once

// The invariant culture's default text forms: what log lines and stored values show.
//
//   FormatInvariant(0.1)          // "0.1"    shortest text that reads back the same
//   FormatInvariant(1e20)         // "1E+20"
//   FormatInvariant(0.1, 15)      // "0.1"    at most 15 significant digits
//   FormatInvariant(true)         // "True"

#include <string>

namespace Kivo::Extensions {

// Exponent form (capital E, sign, at least two digits) when the decimal exponent is
// below -4 or at least 15; `significantDigits` 0 means as many as reading back needs.
std::string FormatInvariant(double value, int significantDigits = 0);
std::string FormatInvariant(float value);
std::string FormatInvariant(bool value);

}  // namespace Kivo::Extensions
