/*
 * Finds the ICU locale whose data best fits a locale name. The name loses its encoding, is made
 * canonical and gets its likely script and region; names built from those parts are then looked up
 * among ICU's locales, the most specific first. When no name with the region is found, the search
 * runs again from the language alone.
 */
#include "engine/os/icu_locale.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Engine::Internal {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE", "en-GB" -> "en_GB"
std::string WithoutEncoding(std::string_view name) {
  // With neither mark present find_first_of gives npos, and substr keeps the whole name.
  std::string plain(name.substr(0, name.find_first_of(".@")));
  std::replace(plain.begin(), plain.end(), '-', '_');
  return plain;
}

bool IsPosixDefault(std::string_view name) { return name.empty() || name == "C" || name == "POSIX"; }

// Read once, on the first name that needs it.
const std::unordered_set<std::string>& AvailableLocales() {
  // The names alone: building a Locale for each of them costs milliseconds.
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> all;
    const std::int32_t count = uloc_countAvailable();
    for (std::int32_t i = 0; i < count; ++i) all.insert(uloc_getAvailable(i));
    return all;
  }();
  return names;
}

// Fills in the likely parts, so "de" becomes "de_Latn_DE"; parts already given stay. On failure
// the locale is returned unchanged.
icu::Locale Maximized(const icu::Locale& locale) {
  icu::Locale maximized(locale);
  UErrorCode status = U_ZERO_ERROR;
  maximized.addLikelySubtags(status);
  return U_SUCCESS(status) ? maximized : locale;
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const auto part : parts) {
    // Skipping empty parts avoids a doubled underscore, which would match no available name.
    if (part.empty()) continue;
    if (!joined.empty()) joined += '_';
    joined += part;
  }
  return joined;
}

// The most specific of the locale's names that CLDR has data for.
std::optional<std::string> FirstAvailable(const icu::Locale& maximized, bool allowLanguageOnly) {
  const std::string_view language = maximized.getLanguage();
  const std::string_view script = maximized.getScript();
  const std::string_view region = maximized.getCountry();
  std::vector<std::string> candidates;
  if (!region.empty()) {
    // ICU usually leaves a language's usual script out of its names: for Austria "de_Latn_AT" is
    // tried first, then "de_AT".
    candidates.push_back(Join({language, script, region}));
    candidates.push_back(Join({language, region}));
  }
  // Off in the first search, so that an unknown region fails. Otherwise "de_XX" would settle for
  // the data of "de" and keep XX in its Name.
  if (allowLanguageOnly) {
    candidates.push_back(Join({language, script}));
    candidates.push_back(std::string(language));
  }
  const auto& available = AvailableLocales();
  for (auto& candidate : candidates) {
    if (available.contains(candidate)) return std::move(candidate);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ResolvedLocale> ResolveLocale(std::string_view localeName) {
  const std::string plain = WithoutEncoding(localeName);
  // Tested after the encoding is removed, so "C.UTF-8" counts as the POSIX default too.
  if (IsPosixDefault(plain)) return std::nullopt;
  const icu::Locale requested = icu::Locale::createCanonical(plain.c_str());
  if (requested.isBogus() || *requested.getLanguage() == '\0') return std::nullopt;
  // Saved before Maximized adds a likely script, so that "sr_RS" is named "sr-RS" and not
  // "sr-Cyrl-RS".
  const std::string explicitScript = requested.getScript();

  icu::Locale chosen = Maximized(requested);
  auto dataName = FirstAvailable(chosen, false);
  if (!dataName) {
    // A region CLDR lacks for this language: the language's main locale.
    chosen = Maximized(icu::Locale(requested.getLanguage()));
    // The region is now the language's likely one: "de_XX" restarts as "de_Latn_DE" and finds
    // "de_DE".
    dataName = FirstAvailable(chosen, true);
  }
  if (!dataName) return std::nullopt;

  ResolvedLocale resolved;
  resolved.Language = chosen.getLanguage();
  resolved.Script = chosen.getScript();
  resolved.DataName = std::move(*dataName);
  resolved.Name = resolved.Language;
  if (!explicitScript.empty()) resolved.Name += "-" + explicitScript;
  // Taken from `chosen`, so after a second search the Name shows the region whose data is used.
  if (*chosen.getCountry() != '\0') resolved.Name += std::string("-") + chosen.getCountry();
  return resolved;
}

}  // namespace Engine::Internal
