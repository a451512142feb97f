#pragma once

#include <cstdint>
#include <string>

#include "engine/os/date_time_offset.h"
#include "framework/services/i_service.h"
#include "persistence/date_time/format_localization.h"
#include "persistence/date_time/format_time.h"

namespace Kivo::Services::DateTime {

class IDateTimeService : public virtual IKivoService {
 public:
  // The local date and time with the device's offset from UTC.
  virtual Engine::DateTimeOffset GetNow() = 0;
  // Whole seconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t GetNowUnixTime() = 0;
  // Seconds until `nextTime` (Unix seconds); 0 once it has passed.
  virtual std::int64_t GetTimeLeft(std::int64_t nextTime) = 0;
  // The translation key of the unit's suffix in that style; empty when the settings
  // have none.
  virtual std::string GetFormatLocalization(FormatTime formatTime, FormatLocalization formatLocalization) const = 0;
};

}  // namespace Kivo::Services::DateTime
