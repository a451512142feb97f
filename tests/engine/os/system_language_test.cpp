/*
 * Checks how a SystemLanguage is found from a locale name, from the environment variables and from
 * an explicit setting. The environment and the current language belong to the whole process, so
 * the tests that change them save the old values first and put values back at the end.
 */
#include "engine/os/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Engine::Testing {
namespace {

TEST(SystemLanguageTest, ALocaleNameGivesItsLanguage) {
  // Region and encoding do not decide the language: de_XX is still German. The older codes iw and
  // in count as Hebrew and Indonesian, and both written forms of Norwegian give one value. Names
  // with no matching language give Unknown.
  const struct {
    const char* Name;
    SystemLanguage Language;
  } cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::French},
      {"ru_RU", SystemLanguage::Russian},
      {"pt-BR", SystemLanguage::Portuguese},
      {"en", SystemLanguage::English},
      {"de_XX", SystemLanguage::German},
      {"iw_IL", SystemLanguage::Hebrew},
      {"in_ID", SystemLanguage::Indonesian},
      {"nb_NO", SystemLanguage::Norwegian},
      {"nn_NO", SystemLanguage::Norwegian},
      {"hr_HR", SystemLanguage::SerboCroatian},
      {"sr_Latn_RS", SystemLanguage::SerboCroatian},
      {"hi_IN", SystemLanguage::Hindi},
      // Chinese by its script, given or likely.
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"fa_IR", SystemLanguage::Unknown},
      {"C", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& test : cases) EXPECT_EQ(SystemLanguageFromName(test.Name), test.Language) << test.Name;
}

TEST(SystemLanguageTest, TheEnvironmentAsksLcAllThenLcMessagesThenLang) {
  // A null pointer stands for an unset variable and an empty string for one set to nothing. The
  // second row shows that an empty LC_ALL is passed over and LC_MESSAGES decides.
  const struct {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    SystemLanguage Language;
  } cases[] = {
      {"de_DE.UTF-8", "fr_FR", "ru_RU", SystemLanguage::German},
      {"", "fr_FR", "ru_RU", SystemLanguage::French},
      {nullptr, nullptr, "ru_RU.UTF-8", SystemLanguage::Russian},
      {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
  };
  // Copies are needed because setenv may invalidate the pointers getenv returned. The null checks
  // matter because a std::string must not be built from a null pointer.
  const std::string saved[] = {std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "",
                               std::getenv("LC_MESSAGES") ? std::getenv("LC_MESSAGES") : "",
                               std::getenv("LANG") ? std::getenv("LANG") : ""};
  const auto set = [](const char* name, const char* value) {
    if (value) {
      // The final 1 lets setenv replace a value that already exists.
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  // Each row sets or clears all three variables; otherwise LC_ALL from the first row would still
  // win in the third.
  for (const auto& test : cases) {
    set("LC_ALL", test.LcAll);
    set("LC_MESSAGES", test.LcMessages);
    set("LANG", test.Lang);
    // Lang is null in the last row and a null pointer must not be streamed, so a dash is shown.
    EXPECT_EQ(SystemLanguageFromEnvironment(), test.Language) << (test.Lang ? test.Lang : "-");
  }
  set("LC_ALL", saved[0].c_str());
  set("LC_MESSAGES", saved[1].c_str());
  set("LANG", saved[2].c_str());
}

TEST(SystemLanguageTest, TheSystemLanguageCanBeSet) {
  // Kept so that later tests do not see Thai as the system language.
  const SystemLanguage previous = GetSystemLanguage();
  SetSystemLanguage(SystemLanguage::Thai);
  EXPECT_EQ(GetSystemLanguage(), SystemLanguage::Thai);
  SetSystemLanguage(previous);
}

}  // namespace
}  // namespace Engine::Testing
