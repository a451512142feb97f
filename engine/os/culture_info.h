#pragma once

// The device's culture: how numbers and dates are written for the player. Taken from
// the locale environment (LC_ALL, LC_TIME, LANG: "de_DE.UTF-8" -> "de-DE"); tests and
// the --culture option set it directly. "C", "POSIX" and unknown names give the
// invariant culture; a known language in an unknown region gives that language's
// main culture.
//
//   const auto& culture = Engine::CultureInfo::CurrentCulture();
//   culture.ShortDatePattern;   // "dd.MM.yyyy" for de-DE

#include <string>
#include <string_view>

namespace Engine {

struct CultureInfo {
  std::string Name;          // "de-DE"; empty for the invariant culture
  std::string LanguageName;  // "German"
  std::string TwoLetterLanguage;
  std::string DecimalSeparator;
  std::string GroupSeparator;
  std::string ShortDatePattern;
  std::string LongTimePattern;
  std::string AmDesignator;
  std::string PmDesignator;

  static const CultureInfo& InvariantCulture();
  static const CultureInfo& CurrentCulture();
  // The culture named "ll-RR" (or "ll_RR", with or without ".encoding").
  static CultureInfo FromName(std::string_view name);
  static void SetCurrentCulture(const CultureInfo& culture);
  // The culture of the locale environment variables.
  static CultureInfo FromEnvironment();
};

}  // namespace Engine
