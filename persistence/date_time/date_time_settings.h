/*
 * Holds the debug switch and the two suffix tables that DateTimeService::GetFormatLocalization
 * searches, one table for each style.
 */
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"
#include "persistence/date_time/format_localization_data.h"

namespace Kivo::Services::DateTime {

struct DateTimeSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // The search compares Type, so the order of entries is free; if a unit appears twice, the first
  // entry wins.
  std::vector<FormatLocalizationData> Short{
      {FormatTime::Days, "Dd"}, {FormatTime::Hours, "Hh"}, {FormatTime::Minutes, "Mm"}, {FormatTime::Seconds, "Ss"}};
  std::vector<FormatLocalizationData> Average{{FormatTime::Days, "Ddd"},
                                              {FormatTime::Hours, "Hhh"},
                                              {FormatTime::Minutes, "Mmm"},
                                              {FormatTime::Seconds, "Sss"}};

  ENGINE_FIELDS(Debug, Short, Average)
};

}  // namespace Kivo::Services::DateTime
