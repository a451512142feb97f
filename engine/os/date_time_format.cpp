/*
 * Walks a pattern from left to right and writes the fields of a LocalDateTime as text. Each step
 * takes a quoted literal, an escaped character or a run of one repeated character, and the length
 * of a run chooses the width of its field. The culture supplies only the AM and PM designators.
 */
#include "engine/os/date_time_format.h"

#include "engine/os/date_time_offset.h"

namespace Engine {

namespace {

std::string Padded(int value, std::size_t width) {
  // A value with more digits than `width` is kept whole, so callers shorten it first where that
  // matters.
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

}  // namespace

LocalDateTime LocalDateTime::Now() { return DateTimeOffset::Now().GetLocalDateTime(); }

std::string FormatDateTime(const LocalDateTime& value, std::string_view pattern, const CultureInfo& culture) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      const auto close = pattern.find('\'', i + 1);
      // An unclosed quote makes the rest of the pattern literal; `i` then lands past the end and
      // the loop stops.
      const auto end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    const std::size_t run = RunLength(pattern, i);
    const std::size_t width = run >= 2 ? 2 : 1;
    switch (c) {
      case 'y':
        // Year 987 under yyyy is "0987"; year 2005 is "05" under yy and "5" under y.
        out += run >= 3 ? Padded(value.Year, run) : Padded(value.Year % 100, width);
        break;
      case 'M':
        out += Padded(value.Month, width);
        break;
      case 'd':
        out += Padded(value.Day, width);
        break;
      case 'H':
        out += Padded(value.Hour, width);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        out += Padded(value.Hour % 12 == 0 ? 12 : value.Hour % 12, width);
        break;
      case 'm':
        out += Padded(value.Minute, width);
        break;
      case 's':
        out += Padded(value.Second, width);
        break;
      case 't': {
        const std::string& designator = value.Hour < 12 ? culture.AmDesignator : culture.PmDesignator;
        out += run >= 2 ? designator : designator.substr(0, 1);
        break;
      }
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace Engine
