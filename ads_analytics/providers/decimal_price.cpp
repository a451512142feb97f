/*
 * Splits a price text into sign, integer digits and fraction digits, and converts those on demand.
 * Parse is the only way to get a value, so both conversions can rely on digit-only strings of
 * which at least one is not empty. ToMicros works in integers throughout and reports overflow as
 * nullopt, while ToSingle rebuilds a plain decimal text and lets from_chars round it.
 */
#include "ads_analytics/providers/decimal_price.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Kivo::Services::Analytics {

namespace {

constexpr std::size_t kMicrosDigits = 6;

// True for an empty view as well, which lets "5." and ".5" through; Parse rejects the case of both
// parts being empty itself.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

DecimalPrice::DecimalPrice(bool negative, std::string_view integerDigits, std::string_view fractionDigits)
    : _negative(negative), _integerDigits(integerDigits), _fractionDigits(fractionDigits) {}

std::optional<DecimalPrice> DecimalPrice::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  // One sign at most is removed. In "+-5" the minus stays in the integer part and fails the digit
  // test.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto point = text.find('.');
  // Without a point, find returns npos and substr takes the whole text. With several, the first
  // one splits: "1.2.3" leaves "2.3" as the fraction, which is refused.
  const std::string_view integer = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (integer.empty() && fraction.empty()) return std::nullopt;
  if (!AllDigits(integer) || !AllDigits(fraction)) return std::nullopt;
  return DecimalPrice(negative, integer, fraction);
}

std::optional<std::int64_t> DecimalPrice::ToMicros() const {
  // The digits of the amount in micros, the seventh fraction digit and later cut off.
  std::string digits = _integerDigits + _fractionDigits.substr(0, std::min(_fractionDigits.size(), kMicrosDigits));
  // Zeros fill the fraction up to six digits, so the joined string always counts micros: "0.99"
  // gives "099", then "0990000", which is 990000.
  digits.append(kMicrosDigits - std::min(_fractionDigits.size(), kMicrosDigits), '0');
  // Magnitudes up to 2^63 fit, the last one only as a negative amount.
  constexpr std::uint64_t kLargestNegative = std::uint64_t{1} << 63;
  std::uint64_t magnitude = 0;
  for (const char digit : digits) {
    // Tests before multiplying that magnitude * 10 + digit stays within 2^63, so the unsigned
    // arithmetic cannot wrap. The limit ends in 8: with 922337203685477580 so far, a next digit of
    // 8 passes and 9 fails.
    if (magnitude > (kLargestNegative - static_cast<std::uint64_t>(digit - '0')) / 10) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  // 2^63 has no positive int64_t to negate, so the lowest value is returned directly.
  if (_negative)
    return magnitude == kLargestNegative ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(magnitude);
  if (magnitude == kLargestNegative) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

float DecimalPrice::ToSingle() const {
  // The sign is left out and applied at the end, so the range handling below deals with magnitudes
  // only.
  const std::string text =
      (_integerDigits.empty() ? "0" : _integerDigits) + (_fractionDigits.empty() ? "" : "." + _fractionDigits);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  // Below the smallest float the amount is 0 (from_chars leaves it as it was), above the
  // largest it has no float.
  if (error == std::errc::result_out_of_range) {
    // A nonzero integer digit means the amount is at least 1, so the range error can only be an
    // overflow; with zeros alone before the point it can only be an underflow.
    value = _integerDigits.find_first_not_of('0') == std::string::npos ? 0.0f : std::numeric_limits<float>::infinity();
  }
  return _negative ? -value : value;
}

}  // namespace Kivo::Services::Analytics
