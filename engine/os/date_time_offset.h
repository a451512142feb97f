#pragma once

// An instant on the wall clock together with the local offset from UTC, as the device
// reports it.
//
//   const auto now = Engine::DateTimeOffset::Now();
//   now.ToUnixTimeSeconds();        // 1735567509
//   now.GetLocalDateTime().Hour;    // 14, local time
//   now.ToString();                 // "30/12/2026 14:05:09 +01:00" in en-GB
//
// Tests and replays fix what Now answers with SetNowSource.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/os/culture_info.h"
#include "engine/os/date_time_format.h"

namespace Engine {

struct DateTimeOffset {
  std::int64_t UnixTimeMilliseconds = 0;
  // Local time minus UTC.
  std::int32_t OffsetMinutes = 0;

  static DateTimeOffset Now();
  static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds, std::int32_t offsetMinutes = 0);
  // An empty source gives the system clock and time zone back.
  static void SetNowSource(std::function<DateTimeOffset()> source);

  // Whole seconds, rounded towards the past.
  std::int64_t ToUnixTimeSeconds() const;
  // The calendar and clock fields at the offset (proleptic Gregorian).
  LocalDateTime GetLocalDateTime() const;
  // The culture's short date and long time, then the offset as "+hh:mm".
  std::string ToString(const CultureInfo& culture = CultureInfo::CurrentCulture()) const;
};

}  // namespace Engine
