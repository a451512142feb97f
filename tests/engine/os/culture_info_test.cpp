#include "engine/os/culture_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace Engine::Testing {
namespace {

struct NameCase {
  std::string Name;
  std::string Culture;  // empty: the invariant culture
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.Name << '"'; }
};

class CultureNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CultureNameTest, FindsTheCultureOfALocaleName) {
  EXPECT_EQ(CultureInfo::FromName(GetParam().Name).Name, GetParam().Culture);
}

INSTANTIATE_TEST_SUITE_P(Names, CultureNameTest,
                         ::testing::Values(NameCase{"de_DE.UTF-8", "de-DE"}, NameCase{"de-DE", "de-DE"},
                                           NameCase{"fr_FR@euro", "fr-FR"}, NameCase{"en-gb", "en-GB"},
                                           NameCase{"ko_KR.UTF-8", "ko-KR"},
                                           // A known language in an unknown region: the language's main culture.
                                           NameCase{"de_AT.UTF-8", "de-DE"}, NameCase{"en_AU", "en-US"},
                                           NameCase{"pt_AO", "pt-BR"}, NameCase{"de", "de-DE"}, NameCase{"C", ""},
                                           NameCase{"C.UTF-8", ""}, NameCase{"POSIX", ""}, NameCase{"", ""},
                                           NameCase{"xx_YY", ""}, NameCase{"fil_PH", ""}));

TEST(CultureInfoTest, ACultureCarriesItsNumberAndDatePatterns) {
  const CultureInfo german = CultureInfo::FromName("de_DE.UTF-8");
  EXPECT_EQ(german.LanguageName, "German");
  EXPECT_EQ(german.TwoLetterLanguage, "de");
  EXPECT_EQ(german.DecimalSeparator, ",");
  EXPECT_EQ(german.GroupSeparator, ".");
  EXPECT_EQ(german.ShortDatePattern, "dd.MM.yyyy");
  EXPECT_EQ(german.LongTimePattern, "HH:mm:ss");
  const CultureInfo& invariant = CultureInfo::FromName("C");
  EXPECT_EQ(invariant.TwoLetterLanguage, "iv");
  EXPECT_EQ(invariant.DecimalSeparator, ".");
  EXPECT_EQ(invariant.ShortDatePattern, "MM/dd/yyyy");
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : _saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::map<std::string, std::optional<std::string>> _saved;
};

struct EnvironmentCase {
  std::map<std::string, std::string> Variables;
  std::string Culture;
  friend void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << "-> \"" << c.Culture << '"'; }
};

class CultureEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(CultureEnvironmentTest, TakesTheFirstSetOfLcAllLcTimeAndLang) {
  const LocaleEnvironment environment(GetParam().Variables);
  EXPECT_EQ(CultureInfo::FromEnvironment().Name, GetParam().Culture);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, CultureEnvironmentTest,
    ::testing::Values(EnvironmentCase{{{"LC_ALL", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR"}, {"LANG", "en_GB"}}, "de-DE"},
                      EnvironmentCase{{{"LC_ALL", ""}, {"LC_TIME", "fr_FR"}, {"LANG", "en_GB"}}, "fr-FR"},
                      EnvironmentCase{{{"LANG", "ja_JP.UTF-8"}}, "ja-JP"}, EnvironmentCase{{{"LANG", "C"}}, ""},
                      EnvironmentCase{{}, ""}));

TEST(CultureInfoTest, TheCurrentCultureCanBeSet) {
  const CultureInfo previous = CultureInfo::CurrentCulture();
  CultureInfo::SetCurrentCulture(CultureInfo::FromName("ru_RU"));
  EXPECT_EQ(CultureInfo::CurrentCulture().Name, "ru-RU");
  CultureInfo::SetCurrentCulture(previous);
}

}  // namespace
}  // namespace Engine::Testing
