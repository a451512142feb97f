/*
 * Checks how a culture is found and what it carries. Locale names in several spellings are
 * resolved to a culture, whose separators, date and time patterns, signs and upper-casing are then
 * compared with expected values. The environment tests replace the locale variables for the length
 * of one test, and the last test swaps the current culture; both restore what they changed,
 * because that state is shared by the whole process.
 */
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
  // GoogleTest uses this to print the case in a failure message.
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.Name << '"'; }
};

class CultureNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CultureNameTest, FindsTheCultureOfALocaleName) {
  EXPECT_EQ(CultureInfo::FromName(GetParam().Name).Name, GetParam().Culture);
}

// An encoding or modifier after the language and region is dropped, so "de_DE.UTF-8" and
// "fr_FR@euro" give "de-DE" and "fr-FR". Letter case is put right, as in "en-gb", and a script
// part is kept. An unknown language such as "xx_YY" ends at the invariant culture instead of
// failing.
INSTANTIATE_TEST_SUITE_P(
    Names, CultureNameTest,
    ::testing::Values(NameCase{"de_DE.UTF-8", "de-DE"}, NameCase{"de-DE", "de-DE"}, NameCase{"fr_FR@euro", "fr-FR"},
                      NameCase{"en-gb", "en-GB"}, NameCase{"ko_KR.UTF-8", "ko-KR"}, NameCase{"de_AT.UTF-8", "de-AT"},
                      NameCase{"en_AU", "en-AU"}, NameCase{"pt_AO", "pt-AO"}, NameCase{"fil_PH", "fil-PH"},
                      NameCase{"zh_TW", "zh-TW"}, NameCase{"sr_Latn_RS", "sr-Latn-RS"},
                      // Retired codes come out as today's.
                      NameCase{"iw_IL", "he-IL"}, NameCase{"in_ID", "id-ID"},
                      // A known language alone, or in a region CLDR lacks for it: the
                      // language's main culture.
                      NameCase{"de", "de-DE"}, NameCase{"de_XX.UTF-8", "de-DE"}, NameCase{"ja", "ja-JP"},
                      NameCase{"C", ""}, NameCase{"C.UTF-8", ""}, NameCase{"POSIX", ""}, NameCase{"", ""},
                      NameCase{"xx_YY", ""}, NameCase{"123", ""}));

TEST(CultureInfoTest, ACultureCarriesItsNumberAndDatePatterns) {
  const CultureInfo german = CultureInfo::FromName("de_DE.UTF-8");
  EXPECT_EQ(german.LanguageName, "German");
  EXPECT_EQ(german.TwoLetterLanguage, "de");
  EXPECT_EQ(german.DecimalSeparator, ",");
  EXPECT_EQ(german.GroupSeparator, ".");
  EXPECT_EQ(german.ShortDatePattern, "dd.MM.yyyy");
  EXPECT_EQ(german.LongTimePattern, "HH:mm:ss");
  const CultureInfo& invariant = CultureInfo::FromName("C");
  // The invariant culture has an empty name but still carries a two-letter code.
  EXPECT_EQ(invariant.TwoLetterLanguage, "iv");
  EXPECT_EQ(invariant.DecimalSeparator, ".");
  EXPECT_EQ(invariant.ShortDatePattern, "MM/dd/yyyy");
}

// Holds one locale name and the six values expected from its culture; the fields are filled by
// position, so their order matters to the table below.
struct DataCase {
  std::string Locale;
  std::string Decimal;
  std::string Group;
  std::string ShortDate;
  std::string LongTime;
  std::string Am;
  std::string Pm;
  friend void PrintTo(const DataCase& c, std::ostream* out) { *out << '"' << c.Locale << '"'; }
};

class CultureDataTest : public ::testing::TestWithParam<DataCase> {};

// CLDR's data, with four-digit years in short dates and Gregorian Latin-digit forms everywhere.
TEST_P(CultureDataTest, CarriesCldrSeparatorsPatternsAndDesignators) {
  const DataCase& expected = GetParam();
  const CultureInfo culture = CultureInfo::FromName(expected.Locale);
  EXPECT_EQ(culture.DecimalSeparator, expected.Decimal);
  EXPECT_EQ(culture.GroupSeparator, expected.Group);
  EXPECT_EQ(culture.ShortDatePattern, expected.ShortDate);
  EXPECT_EQ(culture.LongTimePattern, expected.LongTime);
  EXPECT_EQ(culture.AmDesignator, expected.Am);
  EXPECT_EQ(culture.PmDesignator, expected.Pm);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureDataTest,
    ::testing::Values(DataCase{"en_US", ".", ",", "M/d/yyyy", "h:mm:ss\u202Ftt", "AM", "PM"},
                      DataCase{"en_GB", ".", ",", "dd/MM/yyyy", "HH:mm:ss", "am", "pm"},
                      DataCase{"de_DE", ",", ".", "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"},
                      DataCase{"de_CH", ".", "\u2019", "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"},
                      DataCase{"ru_RU", ",", "\u00A0", "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"},
                      DataCase{"fr_FR", ",", "\u202F", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
                      // Literal letters of a pattern are escaped.
                      DataCase{"fr_CA", ",", "\u00A0", "yyyy-MM-dd", "HH \\h mm \\m\\i\\n ss \\s", "a.m.", "p.m."},
                      DataCase{"ko_KR", ".", ",", "yyyy. M. d.", "tt h:mm:ss", "\uC624\uC804", "\uC624\uD6C4"},
                      DataCase{"ja_JP", ".", ",", "yyyy/MM/dd", "H:mm:ss", "\u5348\u524D", "\u5348\u5F8C"},
                      // The day period of Taiwan's clock becomes the AM/PM designator.
                      DataCase{"zh_TW", ".", ",", "yyyy/M/d", "tth:mm:ss", "\u4E0A\u5348", "\u4E0B\u5348"},
                      // Gregorian dates and Latin digits also where the culture's own calendar differs.
                      DataCase{"ar_SA", ".", ",", "d\u200F/M\u200F/yyyy", "h:mm:ss tt", "\u0635", "\u0645"},
                      DataCase{"th_TH", ".", ",", "d/M/yyyy", "HH:mm:ss",
                               "\u0E01\u0E48\u0E2D\u0E19\u0E40\u0E17\u0E35\u0E48\u0E22\u0E07",
                               "\u0E2B\u0E25\u0E31\u0E07\u0E40\u0E17\u0E35\u0E48\u0E22\u0E07"},
                      DataCase{"tr_TR", ",", ".", "d.MM.yyyy", "HH:mm:ss", "\u00D6\u00D6", "\u00D6S"}));

TEST(CultureInfoTest, TheNegativeSignIsTheCultures) {
  // Swedish uses the Unicode minus sign, a different character from the ASCII hyphen expected
  // below.
  EXPECT_EQ(CultureInfo::FromName("sv_SE").NegativeSign, "\u2212");
  EXPECT_EQ(CultureInfo::FromName("en_US").NegativeSign, "-");
  EXPECT_EQ(CultureInfo::InvariantCulture().NegativeSign, "-");
}

// Upper-casing can't go letter by letter with one table: Turkish and Azerbaijani turn i into a
// dotted capital, the German sharp s becomes two letters, so six letters grow to seven, and the
// Greek accented alpha loses its accent. An empty text stays empty.
TEST(CultureInfoTest, UpperCaseFollowsTheCulturesRules) {
  const struct {
    const char* Culture;
    const char* Text;
    const char* Upper;
  } cases[] = {
      {"en_US", "istanbul", "ISTANBUL"},
      {"tr_TR", "istanbul", "\u0130STANBUL"},
      {"az_AZ", "i", "\u0130"},
      {"de_DE", "stra\u00DFe", "STRASSE"},
      {"el_GR", "\u03AC\u03BB\u03C6\u03B1", "\u0391\u039B\u03A6\u0391"},
      {"ru_RU", "\u0438\u0433\u0440\u0430\u0442\u044C \u0441\u043D\u043E\u0432\u0430",
       "\u0418\u0413\u0420\u0410\u0422\u042C \u0421\u041D\u041E\u0412\u0410"},
      {"C", "play again", "PLAY AGAIN"},
      {"C", "", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CultureInfo::FromName(test.Culture).ToUpper(test.Text), test.Upper) << test.Culture << " " << test.Text;
  }
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  // Clears all three variables before setting the wanted ones, so a case that gives just LANG
  // isn't overruled by an LC_ALL from the machine running the test.
  explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // The text is copied because later changes to the environment may invalidate the pointer. An
      // empty optional records that the variable was not set, which differs from being set to an
      // empty text.
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~LocaleEnvironment() {
    // Variables that were absent are removed again rather than left behind empty.
    for (const auto& [name, value] : _saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  // A copy would restore the old values a second time, possibly after another test had set its
  // own.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  // Saving and restoring go by this list, so a test case should use no variable outside it.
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
  // A named local keeps the variables in place until the check below is done; an unnamed temporary
  // would restore them at once.
  const LocaleEnvironment environment(GetParam().Variables);
  EXPECT_EQ(CultureInfo::FromEnvironment().Name, GetParam().Culture);
}

// The first case sets all three and LC_ALL wins. In the second LC_ALL is set but empty, which
// counts as not set, so LC_TIME decides. With no variable at all the result is the invariant
// culture.
INSTANTIATE_TEST_SUITE_P(
    Variables, CultureEnvironmentTest,
    ::testing::Values(EnvironmentCase{{{"LC_ALL", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR"}, {"LANG", "en_GB"}}, "de-DE"},
                      EnvironmentCase{{{"LC_ALL", ""}, {"LC_TIME", "fr_FR"}, {"LANG", "en_GB"}}, "fr-FR"},
                      EnvironmentCase{{{"LANG", "ja_JP.UTF-8"}}, "ja-JP"}, EnvironmentCase{{{"LANG", "C"}}, ""},
                      EnvironmentCase{{}, ""}));

TEST(CultureInfoTest, TheCurrentCultureCanBeSet) {
  // Kept as a copy, so it still holds the old culture after the current one is replaced.
  const CultureInfo previous = CultureInfo::CurrentCulture();
  CultureInfo::SetCurrentCulture(CultureInfo::FromName("ru_RU"));
  EXPECT_EQ(CultureInfo::CurrentCulture().Name, "ru-RU");
  // Later tests in the same process would otherwise run under the Russian culture.
  CultureInfo::SetCurrentCulture(previous);
}

}  // namespace
}  // namespace Engine::Testing
