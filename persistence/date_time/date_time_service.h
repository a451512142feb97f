#pragma once

// The wall clock in Unix seconds, time left until a moment, and the translation keys of
// the unit suffixes that DateTimeExtensions shows.
//
//   dateTime->GetTimeLeft(offerEndsAt);                                    // 3600, or 0 once past
//   dateTime->GetFormatLocalization(FormatTime::Hours, FormatLocalization::Short);  // "Hh"

#include <memory>
#include <string>

#include "framework/services/service_base.h"
#include "persistence/date_time/date_time_settings.h"
#include "persistence/date_time/i_date_time_service.h"

namespace Kivo::Services::DateTime {

class DateTimeService final : public ServiceBase, public IDateTimeService {
 public:
  DateTimeService();

  Engine::DateTimeOffset GetNow() override;
  std::int64_t GetNowUnixTime() override;
  std::int64_t GetTimeLeft(std::int64_t nextTime) override;
  std::string GetFormatLocalization(FormatTime formatTime, FormatLocalization formatLocalization) const override;

 private:
  const std::string _sourceSettings = "Kivo/DateTimeSettings";
  std::shared_ptr<const DateTimeSettings> _settings;
};

}  // namespace Kivo::Services::DateTime
