#pragma once

// Locale names ("de_AT.UTF-8", "zh-TW", "iw") resolved against the locales whose CLDR data
// ICU carries. A known language in a region CLDR lacks resolves to the language's main
// locale. ICU itself stays out of this header.
//
//   auto resolved = Engine::Internal::ResolveLocale("de_XX.UTF-8");
//   resolved->Name;      // "de-DE"
//   resolved->DataName;  // "de_DE", the locale whose data to read

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Internal {

struct ResolvedLocale {
  std::string Name;      // "de-AT"; the script only when the name gave one ("sr-Latn-RS")
  std::string DataName;  // "de_AT"
  std::string Language;  // "de", canonical ("iw" becomes "he")
  std::string Script;    // "Latn", explicit or the likely one
};

// Nothing for "C", "POSIX", an empty name and languages CLDR does not know.
std::optional<ResolvedLocale> ResolveLocale(std::string_view localeName);

// The value of the first of `variables` that is set and not empty.
std::string FirstSetVariable(std::initializer_list<const char*> variables);

}  // namespace Engine::Internal
