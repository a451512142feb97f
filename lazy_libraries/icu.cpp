// ICU's common and i18n libraries: the C functions the engine calls, opened at the first
// (see lazy_library.h). ICU's header renames each function with its version
// (uloc_getLanguage_72), and so do these stand-ins.
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>
#include <unicode/uvernum.h>

#include "lazy_libraries/lazy_library.h"

// Opens ICU's common library, which holds the uloc_ and u_str functions below. As a local static
// it is opened once, at the first call, and a failed load ends the program with a message.
LazyLibraries::Library& LazyLibraries::IcuCommon() {
  // The version macro is a string literal that joins the name at compile time: with headers of
  // version 72 this is libicuuc.so.72. The library has to be of the headers' own major version,
  // because the function names carry that number too, and another version would not export them.
  static Library library("libicuuc.so." U_ICU_VERSION_SHORT);
  return library;
}

// Opens ICU's i18n library, which holds the date (udat_) and number (unum_) functions. It is
// separate from the accessor above, so a program that only asks about locales never opens this one
// through here.
LazyLibraries::Library& LazyLibraries::IcuI18n() {
  // The suffix comes from the same macro as for the common library, so the two always have
  // matching versions.
  static Library library("libicui18n.so." U_ICU_VERSION_SHORT);
  return library;
}

// The first argument decides which library is opened before the look-up. Library::Find searches
// the global scope, not one library, so a wrong choice may go unnoticed: udat_open listed under
// IcuCommon would be found if the i18n library happened to be loaded already, and would abort the
// program otherwise. The last list holds the bare names to pass on, in the order of the signature;
// a function declared with (void) has an empty one, since void cannot be passed as an argument.
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_addLikelySubtags, (const char* localeID, char* maximizedLocaleID, int32_t maximizedLocaleIDCapacity, UErrorCode* err), (localeID, maximizedLocaleID, maximizedLocaleIDCapacity, err))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_canonicalize, (const char* localeID, char* name, int32_t nameCapacity, UErrorCode* err), (localeID, name, nameCapacity, err))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_countAvailable, (void), ())
KIVO_LAZY_FUNCTION(IcuCommon, const char*, uloc_getAvailable, (int32_t n), (n))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_getCountry, (const char* localeID, char* country, int32_t countryCapacity, UErrorCode* err), (localeID, country, countryCapacity, err))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_getDisplayLanguage, (const char* locale, const char* displayLocale, UChar* language, int32_t languageCapacity, UErrorCode* status), (locale, displayLocale, language, languageCapacity, status))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_getLanguage, (const char* localeID, char* language, int32_t languageCapacity, UErrorCode* err), (localeID, language, languageCapacity, err))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, uloc_getScript, (const char* localeID, char* script, int32_t scriptCapacity, UErrorCode* err), (localeID, script, scriptCapacity, err))
KIVO_LAZY_FUNCTION(IcuCommon, UChar*, u_strFromUTF8WithSub, (UChar* dest, int32_t destCapacity, int32_t* pDestLength, const char* src, int32_t srcLength, UChar32 subchar, int32_t* pNumSubstitutions, UErrorCode* pErrorCode), (dest, destCapacity, pDestLength, src, srcLength, subchar, pNumSubstitutions, pErrorCode))
KIVO_LAZY_FUNCTION(IcuCommon, char*, u_strToUTF8WithSub, (char* dest, int32_t destCapacity, int32_t* pDestLength, const UChar* src, int32_t srcLength, UChar32 subchar, int32_t* pNumSubstitutions, UErrorCode* pErrorCode), (dest, destCapacity, pDestLength, src, srcLength, subchar, pNumSubstitutions, pErrorCode))
KIVO_LAZY_FUNCTION(IcuCommon, int32_t, u_strToUpper, (UChar* dest, int32_t destCapacity, const UChar* src, int32_t srcLength, const char* locale, UErrorCode* pErrorCode), (dest, destCapacity, src, srcLength, locale, pErrorCode))
KIVO_LAZY_FUNCTION(IcuI18n, void, udat_close, (UDateFormat* format), (format))
KIVO_LAZY_FUNCTION(IcuI18n, int32_t, udat_countSymbols, (const UDateFormat* fmt, UDateFormatSymbolType type), (fmt, type))
KIVO_LAZY_FUNCTION(IcuI18n, int32_t, udat_getSymbols, (const UDateFormat* fmt, UDateFormatSymbolType type, int32_t symbolIndex, UChar* result, int32_t resultLength, UErrorCode* status), (fmt, type, symbolIndex, result, resultLength, status))
KIVO_LAZY_FUNCTION(IcuI18n, UDateFormat*, udat_open, (UDateFormatStyle timeStyle, UDateFormatStyle dateStyle, const char* locale, const UChar* tzID, int32_t tzIDLength, const UChar* pattern, int32_t patternLength, UErrorCode* status), (timeStyle, dateStyle, locale, tzID, tzIDLength, pattern, patternLength, status))
KIVO_LAZY_FUNCTION(IcuI18n, int32_t, udat_toPattern, (const UDateFormat* fmt, UBool localized, UChar* result, int32_t resultLength, UErrorCode* status), (fmt, localized, result, resultLength, status))
KIVO_LAZY_FUNCTION(IcuI18n, void, unum_close, (UNumberFormat* fmt), (fmt))
KIVO_LAZY_FUNCTION(IcuI18n, int32_t, unum_getSymbol, (const UNumberFormat* fmt, UNumberFormatSymbol symbol, UChar* buffer, int32_t size, UErrorCode* status), (fmt, symbol, buffer, size, status))
KIVO_LAZY_FUNCTION(IcuI18n, UNumberFormat*, unum_open, (UNumberFormatStyle style, const UChar* pattern, int32_t patternLength, const char* locale, UParseError* parseErr, UErrorCode* status), (style, pattern, patternLength, locale, parseErr, status))
