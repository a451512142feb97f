/*
 * Reads integers and floating-point numbers from text, giving an empty optional where the text is
 * no number. Both kinds are trimmed first and lose their sign before std::from_chars, which then
 * sees only a magnitude; the sign is put back at the end. Floating-point text passes through
 * ParseSpecial for NaN and infinity, then through NormaliseFloat, which checks the form and drops
 * group separators, and OutOfRange settles values the type cannot hold.
 */
#include "persistence/conversions/number_parsing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Kivo::Extensions::Internal {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower needs a value that fits unsigned char, and a plain char may be negative.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The text with group separators dropped, if it has the accepted floating-point form.
std::optional<std::string> NormaliseFloat(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
  bool integerDigits = false;
  // A comma counts only after a first digit, and its position is not checked: "1,234" and "12,34"
  // both give 1234, while ",5" fails.
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && integerDigits)); ++i) {
    if (text[i] != ',') {
      out += text[i];
      integerDigits = true;
    }
  }
  bool fractionDigits = false;
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      out += text[i];
      fractionDigits = true;
    }
  }
  // "5." and ".5" pass, a lone "." does not.
  if (!integerDigits && !fractionDigits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    bool exponentDigits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      out += text[i];
      exponentDigits = true;
    }
    if (!exponentDigits) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return out;
}

// The sign applies to infinity alone; "-NaN" matches nothing here and later fails as a number.
std::optional<double> ParseSpecial(std::string_view text) {
  if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  const bool negative = !text.empty() && text[0] == '-';
  const auto unsigned_ = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
  if (EqualsIgnoringCase(unsigned_, "Infinity") || unsigned_ == "\u221E") {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

// Beyond the type's range the invariant parser gives an infinity (too large) or zero
// (too small); tell which from a wider type, or for absurd exponents from their sign.
template <class T>
T OutOfRange(const char* begin, const char* end) {
  // For float, "1e39" fits a long double and exceeds the largest float, so it is too large;
  // "1e-60" fits as well but does not exceed it, so it becomes zero.
  long double wide = 0;
  const auto [stop, error] = std::from_chars(begin, end, wide);
  bool tooLarge = false;
  if (error == std::errc{} && stop == end) {
    tooLarge = std::fabs(wide) > static_cast<long double>(std::numeric_limits<T>::max());
  } else {
    // When not even the wide type holds the number, as with "1e99999" or "1e-99999", the character
    // after the e decides: infinity for the first, zero for the second.
    const std::string_view digits(begin, end);
    const auto exponent = digits.find_first_of("eE");
    tooLarge = exponent == std::string_view::npos || exponent + 1 >= digits.size() || digits[exponent + 1] != '-';
  }
  return tooLarge ? std::numeric_limits<T>::infinity() : T{0};
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  text = TrimWhiteSpace(text);
  if (const auto special = ParseSpecial(text)) return static_cast<T>(*special);
  const auto normal = NormaliseFloat(text);
  if (!normal) return std::nullopt;
  const char* begin = normal->data();
  const char* end = begin + normal->size();
  const bool negative = *begin == '-';
  // from_chars rejects a leading plus, and OutOfRange needs the bare magnitude. Negating
  // afterwards also keeps the sign of "-0".
  if (*begin == '+' || *begin == '-') ++begin;
  T value{};
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    value = OutOfRange<T>(begin, end);
  } else if (error != std::errc{}) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

// The result still points into the caller's text, which must outlive it.
std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  text = TrimWhiteSpace(text);
  // One sign at most, then digits only: "+-5" is no number.
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  if (text.empty() || !IsDigit(text[0])) return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further than the positive. "-9223372036854775808" has the
  // magnitude 2^63, which fits only the unsigned type; 0 - magnitude wraps to the same bits, and
  // the cast gives the smallest 64-bit integer.
  constexpr auto kMinMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
  if (magnitude > (negative ? kMinMagnitude : kMinMagnitude - 1)) return std::nullopt;
  const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace Kivo::Extensions::Internal
