#pragma once

// The device's language, as the player set it for the system's own texts: taken from
// the locale environment (LC_ALL, LC_MESSAGES, LANG) through ICU, so "pt_BR.UTF-8" is
// Portuguese and "zh_TW" Chinese in traditional script. Tests set it directly.
//
//   Engine::GetSystemLanguage();                        // SystemLanguage::Russian
//   Engine::SystemLanguageFromName("sr_RS@latin");      // SystemLanguage::SerboCroatian

#include <string_view>

#include "engine/core/enum.h"

namespace Engine {

ENGINE_ENUM(SystemLanguage, int, Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5,
            Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
            French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
            Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
            Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34,
            Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40,
            ChineseTraditional = 41, Hindi = 42, Unknown = 43)

// Chinese comes out by its script, as ChineseSimplified or ChineseTraditional; "C",
// "POSIX" and languages without a member give Unknown.
SystemLanguage SystemLanguageFromName(std::string_view localeName);
SystemLanguage SystemLanguageFromEnvironment();

// Read from the environment when first asked for, unless set before.
SystemLanguage GetSystemLanguage();
void SetSystemLanguage(SystemLanguage language);

}  // namespace Engine
