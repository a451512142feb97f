/*
 * Reads the current instant with its offset from UTC and turns it into seconds, calendar fields or
 * text. Now asks the replacement source when one is set and the system clock otherwise, so
 * LocalDateTime::Now follows the same source. The conversions use only the stored milliseconds and
 * offset, and ToString builds on GetLocalDateTime and FormatDateTime.
 */
#include "engine/os/date_time_offset.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Engine {

namespace {

// Constructed on first use, so it exists whenever SetNowSource or Now is first called.
std::function<DateTimeOffset()>& NowSource() {
  static std::function<DateTimeOffset()> source;
  return source;
}

// Floor division: -1 ms is in the second before the epoch.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  // C++ division truncates towards zero: -1 / 1000 gives 0, which the next line lowers to -1.
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

DateTimeOffset SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // tm_gmtoff counts seconds east of UTC, daylight saving included: 3600 becomes 60 minutes.
  return {static_cast<std::int64_t>(milliseconds), static_cast<std::int32_t>(local.tm_gmtoff / 60)};
}

}  // namespace

DateTimeOffset DateTimeOffset::Now() { return NowSource() ? NowSource()() : SystemNow(); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds, std::int32_t offsetMinutes) {
  return {seconds * 1000, offsetMinutes};
}

void DateTimeOffset::SetNowSource(std::function<DateTimeOffset()> source) { NowSource() = std::move(source); }

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const { return FloorDivide(UnixTimeMilliseconds, 1000); }

LocalDateTime DateTimeOffset::GetLocalDateTime() const {
  using namespace std::chrono;
  // With the offset added first, calendar arithmetic meant for UTC gives local fields.
  const std::int64_t localMilliseconds = UnixTimeMilliseconds + std::int64_t{OffsetMinutes} * 60'000;
  const std::int64_t dayNumber = FloorDivide(localMilliseconds, 86'400'000);
  // Stays within one day even before 1970: -1 ms is day -1 with 86,399,999 ms left, so
  // 23:59:59.999.
  const std::int64_t ofDay = localMilliseconds - dayNumber * 86'400'000;
  const year_month_day date{sys_days{std::chrono::days{dayNumber}}};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ofDay / 3'600'000),
          static_cast<int>(ofDay / 60'000 % 60),
          static_cast<int>(ofDay / 1000 % 60),
          static_cast<int>(ofDay % 1000)};
}

std::string DateTimeOffset::ToString(const CultureInfo& culture) const {
  // The sign is written on its own, because -30 minutes has an hour part of 0 that could not carry
  // it.
  const int offset = std::abs(OffsetMinutes);
  return fmt::format(
      "{0} {1}{2:02}:{3:02}",
      FormatDateTime(GetLocalDateTime(), culture.ShortDatePattern + " " + culture.LongTimePattern, culture),
      OffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

}  // namespace Engine
