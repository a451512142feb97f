#pragma once

#include <string>

#include "engine/core/fields.h"
#include "persistence/date_time/format_time.h"

namespace Kivo::Services::DateTime {

// The translation key of one unit's suffix.
struct FormatLocalizationData {
  FormatTime Type = FormatTime::Seconds;
  std::string Key;

  ENGINE_FIELDS(Type, Key)
};

}  // namespace Kivo::Services::DateTime
