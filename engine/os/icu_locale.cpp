#include "engine/os/icu_locale.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/os/icu_text.h"

namespace Engine::Internal {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE", "en-GB" -> "en_GB"
std::string WithoutEncoding(std::string_view name) {
  std::string plain(name.substr(0, name.find_first_of(".@")));
  std::replace(plain.begin(), plain.end(), '-', '_');
  return plain;
}

bool IsPosixDefault(std::string_view name) { return name.empty() || name == "C" || name == "POSIX"; }

// Read once, on the first name that needs it.
const std::unordered_set<std::string>& AvailableLocales() {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> all;
    const std::int32_t count = uloc_countAvailable();
    for (std::int32_t i = 0; i < count; ++i) all.insert(uloc_getAvailable(i));
    return all;
  }();
  return names;
}

// What one of ICU's locale ID functions (uloc_canonicalize, uloc_getScript, ...) makes of `id`.
using LocaleIdFunction = std::int32_t (*)(const char*, char*, std::int32_t, UErrorCode*);
std::string Apply(LocaleIdFunction function, const std::string& id) {
  return ReadIcuText<char>([&](char* buffer, std::int32_t capacity, UErrorCode* status) {
    return function(id.c_str(), buffer, capacity, status);
  });
}

// A locale ID and its parts, as ICU reads them.
struct Locale {
  explicit Locale(std::string id)
      : Id(std::move(id)),
        Language(Apply(uloc_getLanguage, Id)),
        Script(Apply(uloc_getScript, Id)),
        Region(Apply(uloc_getCountry, Id)) {}

  std::string Id;
  std::string Language;
  std::string Script;
  std::string Region;
};

Locale Maximized(const Locale& locale) {
  std::string maximized = Apply(uloc_addLikelySubtags, locale.Id);
  return maximized.empty() ? locale : Locale(std::move(maximized));
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const auto part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '_';
    joined += part;
  }
  return joined;
}

// The most specific of the locale's names that CLDR has data for.
std::optional<std::string> FirstAvailable(const Locale& maximized, bool allowLanguageOnly) {
  const std::string_view language = maximized.Language;
  const std::string_view script = maximized.Script;
  const std::string_view region = maximized.Region;
  std::vector<std::string> candidates;
  if (!region.empty()) {
    candidates.push_back(Join({language, script, region}));
    candidates.push_back(Join({language, region}));
  }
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
  if (IsPosixDefault(plain)) return std::nullopt;
  std::string canonical = Apply(uloc_canonicalize, plain);
  if (canonical.empty()) return std::nullopt;
  const Locale requested(std::move(canonical));
  if (requested.Language.empty()) return std::nullopt;

  Locale chosen = Maximized(requested);
  auto dataName = FirstAvailable(chosen, false);
  if (!dataName) {
    // A region CLDR lacks for this language: the language's main locale.
    chosen = Maximized(Locale(requested.Language));
    dataName = FirstAvailable(chosen, true);
  }
  if (!dataName) return std::nullopt;

  ResolvedLocale resolved;
  resolved.Language = chosen.Language;
  resolved.Script = chosen.Script;
  resolved.DataName = std::move(*dataName);
  resolved.Name = resolved.Language;
  if (!requested.Script.empty()) resolved.Name += "-" + requested.Script;
  if (!chosen.Region.empty()) resolved.Name += "-" + chosen.Region;
  return resolved;
}

}  // namespace Engine::Internal
