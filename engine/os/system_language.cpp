/*
 * Turns a locale name into a SystemLanguage and keeps one process-wide current value. The name is
 * resolved through ICU first, then Chinese is decided by script and other languages by a table
 * lookup. The current value starts from the environment and is cached, so later changes to the
 * variables go unnoticed until SetSystemLanguage replaces it.
 */
#include "engine/os/system_language.h"

#include <string>
#include <utility>

#include "engine/os/icu_locale.h"

namespace Engine {

namespace {

// Canonical ISO 639 codes, as ICU gives them ("iw" is already "he", "in" is "id").
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

SystemLanguage& Current() {
  static SystemLanguage current = SystemLanguageFromEnvironment();
  return current;
}

}  // namespace

SystemLanguage SystemLanguageFromName(std::string_view localeName) {
  const auto resolved = Internal::ResolveLocale(localeName);
  // A name that does not resolve ends the same way as a language missing from the table.
  if (!resolved) return SystemLanguage::Unknown;
  // Chinese has no table row because the code alone cannot tell the scripts apart. "zh_TW"
  // resolves to Hant and gives ChineseTraditional; any other script gives ChineseSimplified, and
  // the plain Chinese member is not returned from here.
  if (resolved->Language == "zh") {
    return resolved->Script == "Hant" ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // Several codes may share a member: nb, nn and no all give Norwegian. Script and region play no
  // part, so "sr_RS@latin" matches on "sr" alone.
  for (const auto& [code, language] : kLanguages) {
    if (code == resolved->Language) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment() {
  // The order follows POSIX precedence: LC_ALL overrides the category LC_MESSAGES, and LANG is the
  // fallback.
  return SystemLanguageFromName(Internal::FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

SystemLanguage GetSystemLanguage() { return Current(); }

void SetSystemLanguage(SystemLanguage language) { Current() = language; }

}  // namespace Engine
