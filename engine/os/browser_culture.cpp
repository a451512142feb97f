// Locales and cultures in a browser: the browser's own ICU, through its Intl objects
// (web/kivo_runtime.js), so the page carries no CLDR data of its own. The locale name
// comes from the environment as on the desktop; Emscripten's runtime sets LANG from the
// browser's language.

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/os/culture_info.h"
#include "engine/os/icu_locale.h"

// Each returns a JSON text (or null) that the caller frees.
EM_JS(char*, KivoResolveLocale, (const char* name), {
  const resolved = Module.kivoResolveLocale(UTF8ToString(name));
  return resolved ? allocateUTF8(JSON.stringify(resolved)) : 0;
});
// There is no null branch here: a null from the page arrives as the text "null", which
// ParsedObject turns into an empty object.
EM_JS(char*, KivoCultureData, (const char* tag, const char* language),
      { return allocateUTF8(JSON.stringify(Module.kivoCultureData(UTF8ToString(tag), UTF8ToString(language)))); });
// The result is the upper-cased text itself and not JSON, so it goes straight to Take.
EM_JS(char*, KivoToUpper, (const char* text, const char* language),
      { return allocateUTF8(Module.kivoToUpper(UTF8ToString(text), UTF8ToString(language))); });

namespace Engine::Internal {

namespace {

// Takes over a buffer allocated on the JavaScript side: copies it, then frees it, so the caller
// must not use the pointer again. Null becomes an empty string.
std::string Take(char* text) {
  if (text == nullptr) return {};
  std::string copy(text);
  std::free(text);
  return copy;
}

nlohmann::json ParsedObject(char* text) {
  // The final false turns off exceptions, so malformed or empty text yields a discarded value,
  // which is not an object and becomes {} below. Callers can then look up fields without checking.
  auto parsed = nlohmann::json::parse(Take(text), nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

// A missing field, a value of another type and an empty string all give the fallback:
// {"AmDesignator": ""} leads to the invariant "AM".
std::string Text(const nlohmann::json& object, const char* field, const std::string& fallback) {
  const auto found = object.find(field);
  return found != object.end() && found->is_string() && !found->get<std::string>().empty() ? found->get<std::string>()
                                                                                           : fallback;
}

}  // namespace

std::optional<ResolvedLocale> ResolveLocale(std::string_view localeName) {
  // A string_view need not end in a null character, which UTF8ToString relies on, so the name is
  // copied first.
  const std::string name(localeName);
  const auto resolved = ParsedObject(KivoResolveLocale(name.c_str()));
  // A null answer and an unreadable one both arrive as an empty object; FromName then falls back
  // to the invariant culture.
  if (resolved.empty()) return std::nullopt;
  return ResolvedLocale{Text(resolved, "Name", ""), Text(resolved, "DataName", ""), Text(resolved, "Language", ""),
                        Text(resolved, "Script", "")};
}

// Looks the data up under DataName but keeps Name as the culture's own name, since the two may
// differ. Fields the page doesn't supply come from the invariant culture, so an empty answer still
// gives usable separators and patterns.
CultureInfo LoadCulture(const ResolvedLocale& resolved) {
  const auto data = ParsedObject(KivoCultureData(resolved.DataName.c_str(), resolved.Language.c_str()));
  const CultureInfo& invariant = CultureInfo::InvariantCulture();
  CultureInfo culture;
  culture.Name = resolved.Name;
  culture.TwoLetterLanguage = resolved.Language;
  // Without a display name the language code stands in, such as "de" for "German".
  culture.LanguageName = Text(data, "LanguageName", resolved.Language);
  culture.DecimalSeparator = Text(data, "DecimalSeparator", invariant.DecimalSeparator);
  culture.GroupSeparator = Text(data, "GroupSeparator", invariant.GroupSeparator);
  culture.NegativeSign = Text(data, "NegativeSign", invariant.NegativeSign);
  culture.ShortDatePattern = Text(data, "ShortDatePattern", invariant.ShortDatePattern);
  culture.LongTimePattern = Text(data, "LongTimePattern", invariant.LongTimePattern);
  culture.AmDesignator = Text(data, "AmDesignator", invariant.AmDesignator);
  culture.PmDesignator = Text(data, "PmDesignator", invariant.PmDesignator);
  return culture;
}

}  // namespace Engine::Internal

namespace Engine {

std::string CultureInfo::ToUpper(std::string_view text) const {
  const std::string copy(text);
  // The invariant culture is recognised by its empty Name, so its "iv" code is never passed on as
  // a language.
  return Internal::Take(KivoToUpper(copy.c_str(), Name.empty() ? "" : TwoLetterLanguage.c_str()));
}

}  // namespace Engine
