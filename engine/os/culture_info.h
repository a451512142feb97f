#pragma once

// The device's culture: how numbers and dates are written for the player. Taken from
// the locale environment (LC_ALL, LC_TIME, LANG: "de_AT.UTF-8" -> "de-AT"); tests and
// the --culture option set it directly. Every locale of ICU's CLDR data is known, read
// when the culture is first asked for; a known language in a region CLDR lacks gives
// that language's main culture, and "C", "POSIX" and unknown languages the invariant
// culture.
//
//   const auto& culture = Engine::CultureInfo::CurrentCulture();
//   culture.ShortDatePattern;   // "dd.MM.yyyy" for de-DE
//   culture.ToUpper("istanbul") // "İSTANBUL" for tr-TR
//
// Dates follow the Gregorian calendar and digits are Latin in every culture.

#include <string>
#include <string_view>

namespace Engine {

struct CultureInfo {
  std::string Name;          // "de-DE"; empty for the invariant culture
  std::string LanguageName;  // "German"
  std::string TwoLetterLanguage;
  std::string DecimalSeparator;
  std::string GroupSeparator;
  // Patterns of FormatDateTime; short dates always carry four-digit years.
  std::string ShortDatePattern;
  std::string LongTimePattern;
  std::string AmDesignator;
  std::string PmDesignator;
  std::string NegativeSign = "-";

  // `text` (UTF-8) in upper case by this culture's rules: Turkish dotted İ, Greek
  // without accents, German ß as SS.
  std::string ToUpper(std::string_view text) const;

  static const CultureInfo& InvariantCulture();
  static const CultureInfo& CurrentCulture();
  // The culture named "ll-RR" (or "ll_RR", with or without ".encoding").
  static CultureInfo FromName(std::string_view name);
  static void SetCurrentCulture(const CultureInfo& culture);
  // The culture of the locale environment variables.
  static CultureInfo FromEnvironment();
};

}  // namespace Engine
