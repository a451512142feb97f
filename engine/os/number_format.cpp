#include "engine/os/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// The shortest fixed text of any finite double: 309 integer digits, or "0." and 326
// fraction digits; with room for a carry in front and 15 padded decimals.
constexpr std::size_t kDigitsCapacity = 400;

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Below it a double's spacing is under a thousandth of the unit it is rounded to.
constexpr double kExactScaledLimit = 0x1p43;

// Separators and signs are a few bytes: a loop beats a call to memcpy.
char* Put(char* out, std::string_view text) {
  for (const char c : text) *out++ = c;
  return out;
}

// The digits of |value| rounded half away from zero to `decimals` decimals, without a
// decimal point: [First, End), the last `decimals` of them after the point.
struct RoundedDigits {
  char Buffer[kDigitsCapacity];
  const char* First;
  const char* End;

  RoundedDigits(double magnitude, std::size_t decimals) {
    if (magnitude * kPowersOfTen[decimals] < kExactScaledLimit) {
      FromScaled(magnitude, decimals);
    } else {
      FromShortestText(magnitude, decimals);
    }
  }

  // Rounds the shortest text that reads back as the value: where that text is a tie
  // ("2.675" for 2.67499999999999982236431605997495353221893310546875), upwards.
  void FromShortestText(double magnitude, std::size_t decimals) {
    char* digits = Buffer + 1;
    char* end = std::to_chars(digits, Buffer + kDigitsCapacity - 16, magnitude, std::chars_format::fixed).ptr;
    char* point = digits;
    while (point != end && *point != '.') ++point;
    const char* fraction = point == end ? end : point + 1;
    const auto fractionCount = static_cast<std::size_t>(end - fraction);
    const bool roundUp = fractionCount > decimals && fraction[decimals] >= '5';
    // The kept decimals move over the point; reading stays ahead of writing.
    char* kept = point;
    for (std::size_t i = 0; i < decimals; ++i) *kept++ = i < fractionCount ? fraction[i] : '0';
    Buffer[0] = '0';
    if (roundUp) {
      char* digit = kept;
      while (*--digit == '9') *digit = '0';
      ++*digit;
    }
    First = Buffer[0] == '0' ? digits : Buffer;
    End = kept;
  }

  // The same result without the text, for values whose scaled form is a small integer
  // plus a fraction far finer than its ties: the tie between the two integers around
  // it decides, and a value that is the double nearest to the tie has the tie as its
  // shortest text, so it rounds up.
  void FromScaled(double magnitude, std::size_t decimals) {
    const double power = kPowersOfTen[decimals];
    const auto below = static_cast<std::uint64_t>(std::floor(magnitude * power));
    const double tie = static_cast<double>(2 * below + 1) / (2 * power);
    const std::uint64_t scaled = magnitude < tie ? below : below + 1;
    char text[24];
    const char* textEnd = std::to_chars(text, text + sizeof text, scaled).ptr;
    const auto count = static_cast<std::size_t>(textEnd - text);
    // At least one integer digit: 5 hundredths are "005".
    char* out = Buffer;
    for (std::size_t padding = count; padding < decimals + 1; ++padding) *out++ = '0';
    First = Buffer;
    End = std::copy(static_cast<const char*>(text), textEnd, out);
  }

  bool IsZero() const {
    return std::all_of(First, End, [](char c) { return c == '0'; });
  }
};

std::string Special(std::string_view sign, std::string_view text, std::string_view suffix) {
  std::string result;
  result.reserve(sign.size() + text.size() + suffix.size());
  result.append(sign).append(text).append(suffix);
  return result;
}

}  // namespace

std::string FormatNumber(double value, int decimals, const CultureInfo& culture, std::string_view suffix) {
  const auto kept = static_cast<std::size_t>(std::clamp(decimals, 0, 15));
  if (std::isnan(value)) return Special({}, "NaN", suffix);
  const std::string_view sign = std::signbit(value) ? std::string_view(culture.NegativeSign) : std::string_view{};
  if (std::isinf(value)) return Special(sign, "\u221E", suffix);

  const RoundedDigits rounded(std::fabs(value), kept);
  const std::string_view shownSign = rounded.IsZero() ? std::string_view{} : sign;
  const std::string_view group = culture.GroupSeparator;
  const std::string_view point = culture.DecimalSeparator;
  const auto integerCount = static_cast<std::size_t>(rounded.End - rounded.First) - kept;
  const std::size_t groups = (integerCount - 1) / 3;
  std::string result(
      shownSign.size() + integerCount + groups * group.size() + (kept > 0 ? point.size() + kept : 0) + suffix.size(),
      '\0');
  char* out = Put(result.data(), shownSign);
  const char* digit = rounded.First;
  for (std::size_t left = integerCount; left > 0; --left) {
    *out++ = *digit++;
    if (left > 1 && (left - 1) % 3 == 0) out = Put(out, group);
  }
  if (kept > 0) {
    out = Put(out, point);
    for (std::size_t i = 0; i < kept; ++i) *out++ = *digit++;
  }
  std::copy(suffix.begin(), suffix.end(), out);
  return result;
}

}  // namespace Engine
