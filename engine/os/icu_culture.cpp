// The data of a culture on the desktop: ICU's CLDR data, read through ICU's C functions.

#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <memory>

#include "engine/os/culture_info.h"
#include "engine/os/icu_locale.h"
#include "engine/os/icu_text.h"

namespace Engine::Internal {

namespace {

using NumberFormat = std::unique_ptr<UNumberFormat, decltype(&unum_close)>;
using DateFormat = std::unique_ptr<UDateFormat, decltype(&udat_close)>;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One field of an ICU pattern as FormatDateTime writes it, or nothing for a field it
// has no counterpart for.
std::string EngineField(char letter, std::size_t count, bool fullYears) {
  const auto upTo2 = [count](char c) { return std::string(count >= 2 ? 2 : 1, c); };
  switch (letter) {
    case 'y':
      return fullYears ? "yyyy" : upTo2('y');
    case 'M':
    case 'L':
      return upTo2('M');
    case 'd':
      return upTo2('d');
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
std::string ToEnginePattern(std::u16string_view icuPattern, bool fullYears) {
  const std::string pattern = ToUtf8(icuPattern);
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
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
    if (!quoted && IsAsciiLetter(c)) {
      std::size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      out += EngineField(c, end - i, fullYears);
      i = end;
      continue;
    }
    if (IsAsciiLetter(c) || c == '\\') out += '\\';
    out += c;
    ++i;
  }
  return out;
}

DateFormat OpenDateFormat(UDateFormatStyle time, UDateFormatStyle date, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format = udat_open(time, date, locale.c_str(), nullptr, 0, nullptr, 0, &status);
  return {U_SUCCESS(status) ? format : nullptr, &udat_close};
}

// Empty when the format has no pattern of ICU's syntax.
std::string Pattern(const DateFormat& format, bool fullYears) {
  if (!format) return {};
  const std::u16string pattern =
      ReadIcuText<char16_t>([&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        return udat_toPattern(format.get(), false, buffer, capacity, status);
      });
  return pattern.empty() ? std::string() : ToEnginePattern(pattern, fullYears);
}

std::string Symbol(const NumberFormat& format, UNumberFormatSymbol symbol) {
  return ToUtf8(ReadIcuText<char16_t>([&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
    return unum_getSymbol(format.get(), symbol, buffer, capacity, status);
  }));
}

std::string DayPeriod(const DateFormat& format, std::int32_t index) {
  return ToUtf8(ReadIcuText<char16_t>([&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
    return udat_getSymbols(format.get(), UDAT_AM_PMS, index, buffer, capacity, status);
  }));
}

}  // namespace

CultureInfo LoadCulture(const ResolvedLocale& resolved) {
  const std::string data = resolved.DataName + "@calendar=gregorian;numbers=latn";
  const CultureInfo& invariant = CultureInfo::InvariantCulture();

  CultureInfo culture;
  culture.Name = resolved.Name;
  culture.LanguageName =
      ToUtf8(ReadIcuText<char16_t>([&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        return uloc_getDisplayLanguage(resolved.Language.c_str(), "en", buffer, capacity, status);
      }));
  culture.TwoLetterLanguage = resolved.Language;

  UErrorCode status = U_ZERO_ERROR;
  const NumberFormat numbers(unum_open(UNUM_DECIMAL, nullptr, 0, data.c_str(), nullptr, &status), &unum_close);
  const bool hasSymbols = U_SUCCESS(status) && numbers;
  culture.DecimalSeparator = hasSymbols ? Symbol(numbers, UNUM_DECIMAL_SEPARATOR_SYMBOL) : invariant.DecimalSeparator;
  culture.GroupSeparator = hasSymbols ? Symbol(numbers, UNUM_GROUPING_SEPARATOR_SYMBOL) : invariant.GroupSeparator;
  culture.NegativeSign = hasSymbols ? Symbol(numbers, UNUM_MINUS_SIGN_SYMBOL) : invariant.NegativeSign;

  const DateFormat shortDate = OpenDateFormat(UDAT_NONE, UDAT_SHORT, data);
  const DateFormat longTime = OpenDateFormat(UDAT_MEDIUM, UDAT_NONE, data);
  culture.ShortDatePattern = Pattern(shortDate, true);
  culture.LongTimePattern = Pattern(longTime, false);
  if (culture.ShortDatePattern.empty()) culture.ShortDatePattern = invariant.ShortDatePattern;
  if (culture.LongTimePattern.empty()) culture.LongTimePattern = invariant.LongTimePattern;

  const bool hasDayPeriods = shortDate && udat_countSymbols(shortDate.get(), UDAT_AM_PMS) >= 2;
  culture.AmDesignator = hasDayPeriods ? DayPeriod(shortDate, 0) : invariant.AmDesignator;
  culture.PmDesignator = hasDayPeriods ? DayPeriod(shortDate, 1) : invariant.PmDesignator;
  return culture;
}

}  // namespace Engine::Internal

namespace Engine {

std::string CultureInfo::ToUpper(std::string_view text) const {
  // "" is the root locale's rules; a language's own differ (Turkish dotted capital I).
  const std::string rules = Name.empty() ? std::string() : TwoLetterLanguage;
  const std::u16string unicode = Internal::ToUtf16(text);
  return Internal::ToUtf8(
      Internal::ReadIcuText<char16_t>([&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        return u_strToUpper(buffer, capacity, unicode.data(), static_cast<std::int32_t>(unicode.size()), rules.c_str(),
                            status);
      }));
}

}  // namespace Engine
