#pragma once

// Unix-time arithmetic and durations as text.
//
//   DateTimeExtensions::ToTimeFormat(90061);                                // "1:01:01:01"
//   const FormatTime noDays[] = {FormatTime::Days};
//   DateTimeExtensions::ToTimeFormat(90061, noDays);                        // "25:01:01"
//   DateTimeExtensions::ToTimeFormatLocalization(90061, FormatLocalization::Short);  // "1d 01h 01m 01s"
//
// A unit in `exceptions` is left out; the next smaller unit shown then counts the whole
// duration in its own unit, unpadded. Negative durations are shown as zero. The
// localized form takes each unit's suffix from the translation of the date-time
// service's key, so both services must be registered for it.

#include <cstdint>
#include <span>
#include <string>

#include "engine/os/date_time_format.h"
#include "engine/os/date_time_offset.h"
#include "persistence/date_time/format_localization.h"
#include "persistence/date_time/format_time.h"

namespace Kivo::Extensions {

class DateTimeExtensions {
 public:
  using FormatTime = Services::DateTime::FormatTime;
  using FormatLocalization = Services::DateTime::FormatLocalization;

  // The Unix seconds of the moment moved by that many units; saturated at the ends of
  // the 64-bit range.
  static std::int64_t AddDaysToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t day);
  static std::int64_t AddHoursToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t hour);
  static std::int64_t AddMinutesToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t minute);
  static std::int64_t AddSecondsToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t second);

  static std::string ToTimeFormat(std::int64_t time, std::span<const FormatTime> exceptions = {});
  static std::string ToTimeFormatLocalization(std::int64_t time, FormatLocalization formatLocalization,
                                              std::span<const FormatTime> exceptions = {});
  // The translated suffix of the unit; empty without a registered date-time service.
  static std::string GetLocalization(FormatTime formatTime, FormatLocalization formatLocalization);

  // Two digits each: "09".
  static std::string GetHourFormat(const Engine::LocalDateTime& dateTime);
  static std::string GetMinutesFormat(const Engine::LocalDateTime& dateTime);
  static std::string GetSecondsFormat(const Engine::LocalDateTime& dateTime);
};

}  // namespace Kivo::Extensions
