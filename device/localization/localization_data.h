#pragma once

// A translation file: {"Localization": [{"Key": "PlayAgain", "Value": "Play again"}, ...]}.
// Values may hold the placeholders {0}, {1}, ... of a lookup with arguments.

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Kivo::Services::Localization {

struct LocalizationData {
  std::string Key;
  std::string Value;

  ENGINE_FIELDS(Key, Value)
};

struct LocalizationDictionaryData {
  std::vector<LocalizationData> Localization;

  ENGINE_FIELDS(Localization)
};

}  // namespace Kivo::Services::Localization
