/*
 * Reads the system clock for the time queries and searches the loaded settings for suffix keys.
 * GetTimeLeft builds on GetNowUnixTime, so it also writes that method's debug line.
 */
#include "persistence/date_time/date_time_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::DateTime {

// _sourceSettings can be read here because the class declares it before _settings.
DateTimeService::DateTimeService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<DateTimeSettings>(_sourceSettings)) {}

Engine::DateTimeOffset DateTimeService::GetNow() {
  Debug(fmt::format("DateTimeOffset now '{0}'", Engine::DateTimeOffset::Now().ToString()), _settings->Debug);
  return Engine::DateTimeOffset::Now();
}

std::int64_t DateTimeService::GetNowUnixTime() {
  Debug(fmt::format("DateTimeOffset now unix time '{0}'", Engine::DateTimeOffset::Now().ToUnixTimeSeconds()),
        _settings->Debug);
  return Engine::DateTimeOffset::Now().ToUnixTimeSeconds();
}

std::int64_t DateTimeService::GetTimeLeft(std::int64_t nextTime) {
  std::int64_t left = 0;
  // The subtraction overflows only when the two moments have opposite signs. A clock before 1970
  // with a huge nextTime gives the maximum; a hugely negative nextTime gives 0.
  if (__builtin_sub_overflow(nextTime, GetNowUnixTime(), &left)) {
    return nextTime > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  return std::max<std::int64_t>(left, 0);
}

std::string DateTimeService::GetFormatLocalization(FormatTime formatTime, FormatLocalization formatLocalization) const {
  // Any style other than Average reads the Short table.
  const auto& entries = formatLocalization == FormatLocalization::Average ? _settings->Average : _settings->Short;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [formatTime](const auto& entry) { return entry.Type == formatTime; });
  return found == entries.end() ? std::string() : found->Key;
}

}  // namespace Kivo::Services::DateTime
