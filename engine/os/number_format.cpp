#include "engine/os/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// The shortest fixed text of any finite double: 309 integer digits, or "0." and 326
// fraction digits.
constexpr std::size_t kFixedCapacity = 400;

// The value's digits rounded to `decimals` decimals, without a decimal point, with room
// for a carry in front.
struct RoundedDigits {
  std::array<char, kFixedCapacity + 16> Digits;
  std::size_t Begin = 0;
  std::size_t End = 0;
  std::size_t IntegerCount = 0;

  bool IsZero() const {
    return std::all_of(Digits.begin() + static_cast<std::ptrdiff_t>(Begin),
                       Digits.begin() + static_cast<std::ptrdiff_t>(End), [](char c) { return c == '0'; });
  }
};

RoundedDigits Round(double magnitude, int decimals) {
  std::array<char, kFixedCapacity> text;
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
  const std::string_view fixed(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
  const auto point = fixed.find('.');
  const std::string_view integer = fixed.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : fixed.substr(point + 1);
  const auto kept = static_cast<std::size_t>(decimals);

  RoundedDigits rounded;
  auto& digits = rounded.Digits;
  std::size_t size = 0;
  digits[size++] = '0';
  for (const char c : integer) digits[size++] = c;
  for (std::size_t i = 0; i < kept; ++i) digits[size++] = i < fraction.size() ? fraction[i] : '0';
  if (fraction.size() > kept && fraction[kept] >= '5') {
    std::size_t i = size;
    while (digits[--i] == '9') digits[i] = '0';
    ++digits[i];
  }
  rounded.Begin = digits[0] == '0' ? 1 : 0;
  rounded.End = size;
  rounded.IntegerCount = size - rounded.Begin - kept;
  return rounded;
}

std::string Special(std::string_view sign, std::string_view text, std::string_view suffix) {
  std::string result;
  result.reserve(sign.size() + text.size() + suffix.size());
  result.append(sign).append(text).append(suffix);
  return result;
}

}  // namespace

std::string FormatNumber(double value, int decimals, const CultureInfo& culture, std::string_view suffix) {
  decimals = std::clamp(decimals, 0, 15);
  if (std::isnan(value)) return Special({}, "NaN", suffix);
  const std::string_view sign = std::signbit(value) ? std::string_view(culture.NegativeSign) : std::string_view{};
  if (std::isinf(value)) return Special(sign, "\u221E", suffix);

  const RoundedDigits rounded = Round(std::fabs(value), decimals);
  const std::string_view shownSign = rounded.IsZero() ? std::string_view{} : sign;
  const std::size_t groups = (rounded.IntegerCount - 1) / 3;
  const std::size_t size = shownSign.size() + rounded.IntegerCount + groups * culture.GroupSeparator.size() +
                           (decimals > 0 ? culture.DecimalSeparator.size() + static_cast<std::size_t>(decimals) : 0) +
                           suffix.size();
  std::string result;
  result.reserve(size);
  result.append(shownSign);
  const char* digit = rounded.Digits.data() + rounded.Begin;
  for (std::size_t i = 0; i < rounded.IntegerCount; ++i) {
    if (i > 0 && (rounded.IntegerCount - i) % 3 == 0) result.append(culture.GroupSeparator);
    result.push_back(*digit++);
  }
  if (decimals > 0) {
    result.append(culture.DecimalSeparator);
    result.append(digit, static_cast<std::size_t>(decimals));
  }
  result.append(suffix);
  return result;
}

}  // namespace Engine
