/*
 * Writes floating-point values as text in two steps: Decompose has std::to_chars give scientific
 * notation and splits it into sign, digits and exponent, then Layout puts those together in plain
 * or exponent form. Format takes out NaN, the infinities and zero first, so the two steps see only
 * finite nonzero values. A bool needs neither step.
 */
#include "persistence/conversions/invariant_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Kivo::Extensions {

namespace {

struct Decimal {
  bool Negative = false;
  std::string Digits;  // significant digits, no leading or trailing zeros
  int Exponent = 0;    // of the first digit
};

// 1234.5 leaves to_chars as "1.2345e+03" and becomes Digits "12345" with Exponent 3.
template <class T>
Decimal Decompose(T value, int significantDigits) {
  char buffer[64];
  // Scientific precision counts the digits after the point, so 15 significant digits ask for 14.
  const auto result = significantDigits > 0
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                          significantDigits - 1)
                          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, result.ptr);
  Decimal decimal;
  std::size_t i = 0;
  if (text[i] == '-') {
    decimal.Negative = true;
    ++i;
  }
  const auto e = text.find('e');
  for (; i < e; ++i) {
    if (text[i] != '.') decimal.Digits += text[i];
  }
  decimal.Exponent = std::atoi(text.c_str() + e + 1);
  while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0') decimal.Digits.pop_back();
  return decimal;
}

std::string Layout(const Decimal& decimal) {
  std::string out = decimal.Negative ? "-" : "";
  const auto& digits = decimal.Digits;
  const int exponent = decimal.Exponent;
  if (exponent <= -5 || exponent >= 15) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += "0";
    out += std::to_string(magnitude);
    return out;
  }
  // Exponent -3 puts two zeros after the point: "12" gives "0.0012".
  if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  // With exponent 3 there are four integer digits: "12345" becomes "1234.5", and "12" is filled up
  // with zeros to "1200".
  const auto integerDigits = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
  return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

template <class T>
std::string Format(T value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return Layout(Decompose(value, significantDigits));
}

}  // namespace

std::string FormatInvariant(double value, int significantDigits) { return Format(value, significantDigits); }

std::string FormatInvariant(float value) { return Format(value, 0); }

std::string FormatInvariant(bool value) { return value ? "True" : "False"; }

}  // namespace Kivo::Extensions
