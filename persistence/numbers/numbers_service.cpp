/*
 * Turns a double into short text along two paths: a value below 1000 is rounded by its size, a
 * larger one is divided down and takes its suffix from _names. Init has to fill that table first;
 * while it is empty, 1500 would end in "e3" instead of "K".
 */
#include "persistence/numbers/numbers_service.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/os/culture_info.h"
#include "engine/os/number_format.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/numbers/numbers_extensions.h"

namespace Kivo::Services::Numbers {

namespace {

// 0, 1 or 2: as many as a value already rounded to two decimals shows.
int ShownDecimals(double rounded) {
  // 1.5 gives 15 and shows one decimal; 1.25 gives 12.5 and shows two.
  if (std::trunc(rounded) == rounded) return 0;
  const double tenfold = rounded * 10;
  return std::trunc(tenfold) == tenfold ? 1 : 2;
}

}  // namespace

NumbersService::NumbersService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<NumbersSettings>(_sourceSettings)) {}

void NumbersService::Init() { CreateNameList(); }

void NumbersService::CreateNameList() {
  // Clearing first lets a repeated call rebuild the table instead of appending to it. The default
  // settings give 5 + 26 * 26 = 681 entries, with "aa" at index 5.
  _names.clear();
  _names.reserve(_settings->Names.size() + _settings->Alphabet.size() * _settings->Alphabet.size());
  _names.insert(_names.end(), _settings->Names.begin(), _settings->Names.end());
  for (const auto& first : _settings->Alphabet) {
    for (const auto& second : _settings->Alphabet) _names.push_back(first + second);
  }
  Debug(fmt::format("Format nums list created, '{0}' chars", _names.size()), _settings->Debug);
}

std::string NumbersService::GetFormat(double value) const {
  const Engine::CultureInfo& culture = Engine::CultureInfo::CurrentCulture();
  if (value < 1000) {
    // The limits are strict: 99 still gets one decimal and 9 gets two.
    const int decimals = value > 99 ? 0 : value > 9 ? 1 : 2;
    const double rounded = Extensions::NumbersExtensions::ToRound(value, decimals);
    return Engine::FormatNumber(rounded, ShownDecimals(rounded), culture);
  }
  // Dividing never brings infinity below one thousand.
  if (std::isinf(value)) return Engine::FormatNumber(value, 2, culture);
  // NaN is shown as zero, with the suffix of 1000^0.
  if (std::isnan(value)) value = 0;
  // 1500000 is divided twice, to 1.5, so index 2 picks "M".
  std::size_t index = 0;
  while (value >= 1000) {
    value /= 1000;
    ++index;
  }
  if (index < _names.size()) return Engine::FormatNumber(value, 2, culture, _names[index]);
  // Beyond the table the suffix is the power of ten: index 7 gives "e21".
  return Engine::FormatNumber(value, 2, culture, fmt::format("e{0}", index * 3));
}

}  // namespace Kivo::Services::Numbers
