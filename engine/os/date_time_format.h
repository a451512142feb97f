#pragma once

// Dates and times written with .NET-style patterns: yyyy, yy, MM, M, dd, d, HH, H, hh, h,
// mm, m, ss, s, tt (AM/PM designator); text in single quotes is literal, a backslash makes
// the next character literal, and any other character is literal too.
//
//   Engine::FormatDateTime(Engine::LocalDateTime::Now(), "dd.MM.yyyy", culture);

#include <string>
#include <string_view>

#include "engine/os/culture_info.h"

namespace Engine {

struct LocalDateTime {
  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;

  // The local time of DateTimeOffset::Now().
  static LocalDateTime Now();
};

std::string FormatDateTime(const LocalDateTime& value, std::string_view pattern, const CultureInfo& culture);

}  // namespace Engine
