/*
 * Shifts a moment by a number of units, giving Unix seconds, and turns a length of time in seconds
 * into text. The four Add functions share Moved, which stops at the 64-bit limits instead of
 * overflowing. Both time formats take their numbers from Parts and differ in what they join them
 * with: colons, or a label for each unit that GetLocalization gets by way of the date and time
 * service. The last three functions format the hour, minute and second of a local time in the
 * current culture.
 */
#include "persistence/date_time/date_time_extensions.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/services/service_lookup.h"
#include "persistence/date_time/i_date_time_service.h"
#include "persistence/date_time/sec_constants.h"
#include "persistence/translations/localization_extensions.h"

namespace Kivo::Extensions {

namespace {

using Services::DateTime::FormatLocalization;
using Services::DateTime::FormatTime;
using Services::DateTime::SecConstants;

struct TimePart {
  FormatTime Unit;
  std::string Number;
};

std::int64_t Moved(const Engine::DateTimeOffset& moment, std::int64_t count, std::int64_t unitSeconds) {
  std::int64_t seconds = 0;
  std::int64_t moved = 0;
  // The product is tested first, since the sum may use seconds only if the product fitted; either
  // overflow leads to the same answer.
  if (__builtin_mul_overflow(count, unitSeconds, &seconds) ||
      __builtin_add_overflow(moment.ToUnixTimeSeconds(), seconds, &moved)) {
    // Units are positive, so an overflow goes the way of count's sign.
    return count < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return moved;
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The numbers of the units shown, largest first.
std::vector<TimePart> Parts(std::int64_t time, std::span<const FormatTime> exceptions) {
  // A negative time counts as zero, so the divisions and remainders below never meet a negative
  // number.
  time = std::max<std::int64_t>(time, 0);
  const auto shown = [&](FormatTime unit) {
    return std::find(exceptions.begin(), exceptions.end(), unit) == exceptions.end();
  };
  const std::int64_t ofDay = time % SecConstants::Day;
  std::vector<TimePart> parts;
  if (shown(FormatTime::Days)) parts.push_back({FormatTime::Days, std::to_string(time / SecConstants::Day)});
  if (shown(FormatTime::Hours)) {
    // Hours are a two-digit remainder of the day if Days are shown, otherwise the total: one day
    // and one hour gives "01" beside Days but "25" without.
    parts.push_back({FormatTime::Hours, shown(FormatTime::Days) ? TwoDigits(ofDay / SecConstants::Hour)
                                                                : std::to_string(time / SecConstants::Hour)});
  }
  if (shown(FormatTime::Minutes)) {
    // Without Hours, 1 hour 5 minutes gives "65".
    parts.push_back({FormatTime::Minutes, shown(FormatTime::Hours)
                                              ? TwoDigits(ofDay % SecConstants::Hour / SecConstants::Min)
                                              : std::to_string(time / SecConstants::Min)});
  }
  if (shown(FormatTime::Seconds)) {
    // With Minutes left out the whole time is given in seconds, so 90 stays "90" and is not cut to
    // "30".
    parts.push_back({FormatTime::Seconds,
                     shown(FormatTime::Minutes) ? TwoDigits(ofDay % SecConstants::Min) : std::to_string(time)});
  }
  return parts;
}

}  // namespace

std::int64_t DateTimeExtensions::AddDaysToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t day) {
  return Moved(dateTimeOffset, day, SecConstants::Day);
}

std::int64_t DateTimeExtensions::AddHoursToUnixTime(const Engine::DateTimeOffset& dateTimeOffset, std::int64_t hour) {
  return Moved(dateTimeOffset, hour, SecConstants::Hour);
}

std::int64_t DateTimeExtensions::AddMinutesToUnixTime(const Engine::DateTimeOffset& dateTimeOffset,
                                                      std::int64_t minute) {
  return Moved(dateTimeOffset, minute, SecConstants::Min);
}

std::int64_t DateTimeExtensions::AddSecondsToUnixTime(const Engine::DateTimeOffset& dateTimeOffset,
                                                      std::int64_t second) {
  return Moved(dateTimeOffset, second, SecConstants::Sec);
}

std::string DateTimeExtensions::ToTimeFormat(std::int64_t time, std::span<const FormatTime> exceptions) {
  std::string text;
  for (const auto& part : Parts(time, exceptions)) {
    // The colon goes in front of each part but the first, so leaving out units gives no stray
    // colon.
    if (!text.empty()) text += ':';
    text += part.Number;
  }
  return text;
}

std::string DateTimeExtensions::ToTimeFormatLocalization(std::int64_t time, FormatLocalization formatLocalization,
                                                         std::span<const FormatTime> exceptions) {
  std::string text;
  for (const auto& part : Parts(time, exceptions)) {
    text += part.Number + GetLocalization(part.Unit, formatLocalization);
    if (part.Unit != FormatTime::Seconds) text += ' ';
  }
  return text;
}

std::string DateTimeExtensions::GetLocalization(FormatTime formatTime, FormatLocalization formatLocalization) {
  const auto dateTime = Services::ServiceLookup::Get<Services::DateTime::IDateTimeService>();
  // Without the service the label is empty, and the numbers still appear.
  if (!dateTime) return {};
  return LocalizationExtensions::ToLocalization(dateTime->GetFormatLocalization(formatTime, formatLocalization));
}

std::string DateTimeExtensions::GetHourFormat(const Engine::LocalDateTime& dateTime) {
  // The culture is asked for at each call and not kept, here and in the two functions below.
  return Engine::FormatDateTime(dateTime, "HH", Engine::CultureInfo::CurrentCulture());
}

std::string DateTimeExtensions::GetMinutesFormat(const Engine::LocalDateTime& dateTime) {
  return Engine::FormatDateTime(dateTime, "mm", Engine::CultureInfo::CurrentCulture());
}

std::string DateTimeExtensions::GetSecondsFormat(const Engine::LocalDateTime& dateTime) {
  return Engine::FormatDateTime(dateTime, "ss", Engine::CultureInfo::CurrentCulture());
}

}  // namespace Kivo::Extensions
