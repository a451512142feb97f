// The data of a culture on the desktop: ICU's CLDR data, read through ICU's C++ API.

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/os/culture_info.h"
#include "engine/os/icu_locale.h"

namespace Engine::Internal {

namespace {

// toUTF8String appends to its argument, which is why the string starts out empty.
std::string ToUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

// Independent of the C locale, unlike std::isalpha. Bytes of multi-byte UTF-8 characters fall
// outside both ranges and so pass through as literals.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One field of an ICU pattern as FormatDateTime writes it, or nothing for a field it
// has no counterpart for.
std::string EngineField(char letter, std::size_t count, bool fullYears) {
  // Longer runs shrink to two, because FormatDateTime writes months and days as numbers only:
  // "MMM" becomes "MM".
  const auto upTo2 = [count](char c) { return std::string(count >= 2 ? 2 : 1, c); };
  switch (letter) {
    case 'y':
      // Short date patterns often hold "yy"; with `fullYears` any run of y becomes "yyyy".
      return fullYears ? "yyyy" : upTo2('y');
    case 'M':
    case 'L':
      return upTo2('M');
    case 'd':
      return upTo2('d');
    // ICU's k counts hours from 1 to 24 and K from 0 to 11. They take the closest field
    // FormatDateTime has, so midnight is written as 0 for k and as 12 for K.
    case 'H':
    case 'k':
      return upTo2('H');
    case 'h':
    case 'K':
      return upTo2('h');
    case 'm':
      return upTo2('m');
    case 's':
      return upTo2('s');
    // ICU's b and B name parts of the day such as noon; here they are reduced to AM and PM.
    case 'a':
    case 'b':
    case 'B':
      return "tt";
    default:
      return {};
  }
}

// ICU's pattern syntax ("d.MM.yy", "h:mm:ss a", "HH 'h' mm") in FormatDateTime's:
// literal letters, quotes and backslashes are escaped with a backslash.
std::string ToEnginePattern(const icu::UnicodeString& icuPattern, bool fullYears) {
  const std::string pattern = ToUtf8(icuPattern);
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A doubled quote stands for one literal quote, inside quoted text or outside it. A single
    // quote only switches quoting and writes nothing.
    if (c == '\'') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
        out += "\\'";
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
      continue;
    }
    // An unquoted letter starts a field, and its whole run is taken at once: "h:mm:ss a" becomes
    // "h:mm:ss tt".
    if (!quoted && IsAsciiLetter(c)) {
      std::size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      out += EngineField(c, end - i, fullYears);
      i = end;
      continue;
    }
    // Without the backslash FormatDateTime would read a literal letter as a field: "HH 'h' mm"
    // becomes "HH \h mm".
    if (IsAsciiLetter(c) || c == '\\') out += '\\';
    out += c;
    ++i;
  }
  return out;
}

// Only SimpleDateFormat can give its pattern as text. The cast also yields null for a null
// `format`, and the empty result makes LoadCulture take the invariant pattern.
std::string Pattern(const icu::DateFormat* format, bool fullYears) {
  const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
  if (simple == nullptr) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return ToEnginePattern(pattern, fullYears);
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
  return ToUtf8(symbols.getConstSymbol(symbol));
}

}  // namespace

CultureInfo LoadCulture(const ResolvedLocale& resolved) {
  // The keywords override the calendar and digits a locale prefers, since FormatDateTime writes
  // Gregorian fields in ASCII digits.
  const std::string dataName = resolved.DataName + "@calendar=gregorian;numbers=latn";
  const icu::Locale data(dataName.c_str());
  const CultureInfo& invariant = CultureInfo::InvariantCulture();

  CultureInfo culture;
  culture.Name = resolved.Name;
  icu::UnicodeString languageName;
  // Asks for the language's name in English, so "de" gives "German".
  icu::Locale(resolved.Language.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), languageName);
  culture.LanguageName = ToUtf8(languageName);
  culture.TwoLetterLanguage = resolved.Language;

  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(data, status);
  // One status covers all three symbols: they come either from ICU together or from the invariant
  // culture together.
  const bool hasSymbols = U_SUCCESS(status);
  culture.DecimalSeparator =
      hasSymbols ? Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol) : invariant.DecimalSeparator;
  culture.GroupSeparator =
      hasSymbols ? Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol) : invariant.GroupSeparator;
  culture.NegativeSign =
      hasSymbols ? Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol) : invariant.NegativeSign;

  const std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, data));
  // ICU's medium time has seconds but no time zone; its long style adds a zone, for which
  // FormatDateTime has no field.
  const std::unique_ptr<icu::DateFormat> longTime(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, data));
  culture.ShortDatePattern = Pattern(shortDate.get(), true);
  culture.LongTimePattern = Pattern(longTime.get(), false);
  // Also reached when createDateInstance gave null, as Pattern then returns an empty string.
  if (culture.ShortDatePattern.empty()) culture.ShortDatePattern = invariant.ShortDatePattern;
  if (culture.LongTimePattern.empty()) culture.LongTimePattern = invariant.LongTimePattern;

  // ICU functions do nothing when handed a failed status, so an earlier failure must be cleared
  // before the next use.
  status = U_ZERO_ERROR;
  const icu::DateFormatSymbols dateSymbols(data, status);
  std::int32_t count = 0;
  const icu::UnicodeString* amPm = U_SUCCESS(status) ? dateSymbols.getAmPmStrings(count) : nullptr;
  // On failure `count` is still 0, which keeps the null `amPm` from being read.
  culture.AmDesignator = count >= 2 ? ToUtf8(amPm[0]) : invariant.AmDesignator;
  culture.PmDesignator = count >= 2 ? ToUtf8(amPm[1]) : invariant.PmDesignator;
  return culture;
}

}  // namespace Engine::Internal

namespace Engine {

std::string CultureInfo::ToUpper(std::string_view text) const {
  // Casing depends on the language: Turkish turns "i" into a dotted capital. A culture without a
  // name uses the root rules.
  const icu::Locale rules = Name.empty() ? icu::Locale::getRoot() : icu::Locale(TwoLetterLanguage.c_str());
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  // The result can be longer than the input, as when "ß" becomes "SS".
  return Internal::ToUtf8(unicode.toUpper(rules));
}

}  // namespace Engine
