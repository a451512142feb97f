/*
 * Tests how durations and moments become text and how Unix time is moved, first through the static
 * extensions alone and then through the service with its settings and translations. Localized
 * durations take the longest path: the extension asks the registered project service for the
 * suffix key of a unit and style, and localization turns that key into text. The fixture fixes the
 * clock, the culture and the translations beforehand. A test with settings of its own writes their
 * file before it starts the application and builds the service.
 */
#include "persistence/date_time/date_time_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "persistence/date_time/date_time_extensions.h"
#include "tests/common/localization_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::DateTimeExtensions;
using Services::DateTime::DateTimeService;
using Services::DateTime::FormatLocalization;
using Services::DateTime::FormatTime;
using Services::DateTime::IDateTimeService;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One of each unit, 90061 seconds in all, so a unit that is dropped or counted twice shows in the
// text.
constexpr std::int64_t kDayHourMinuteSecond = 86400 + 3600 + 60 + 1;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct TimeCase {
  std::int64_t Time;
  // The units left out of the text; an empty list shows all four.
  std::vector<FormatTime> Exceptions;
  std::string Text;
  // GoogleTest finds this by argument-dependent lookup and prints the parameter with it, so a
  // failure shows the case in readable form.
  friend void PrintTo(const TimeCase& c, std::ostream* out) {
    *out << c.Time << " without " << c.Exceptions.size() << " units -> \"" << c.Text << '"';
  }
};

class TimeFormatTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormatTest, JoinsTheUnitsShownWithColons) {
  EXPECT_EQ(DateTimeExtensions::ToTimeFormat(GetParam().Time, GetParam().Exceptions), GetParam().Text);
}

// A unit wraps at its usual limit while the next larger unit is shown; otherwise it counts the
// whole duration. With just Hours left out, the minutes are 90061 / 60 = 1501, the day included
// although it is shown too, which gives "1:1501:01". The first unit shown is not padded, later
// ones have at least two digits, and a negative time counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Durations, TimeFormatTest,
    ::testing::Values(
        TimeCase{kDayHourMinuteSecond, {}, "1:01:01:01"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Days}, "25:01:01"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Days, FormatTime::Hours}, "1501:01"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Hours}, "1:1501:01"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Minutes}, "1:01:90061"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Seconds}, "1:01:01"},
        TimeCase{kDayHourMinuteSecond, {FormatTime::Days, FormatTime::Hours, FormatTime::Minutes}, "90061"},
        TimeCase{
            kDayHourMinuteSecond, {FormatTime::Days, FormatTime::Hours, FormatTime::Minutes, FormatTime::Seconds}, ""},
        TimeCase{0, {}, "0:00:00:00"}, TimeCase{-5, {}, "0:00:00:00"}, TimeCase{3661, {FormatTime::Days}, "1:01:01"},
        TimeCase{86399, {}, "0:23:59:59"}, TimeCase{86400 * 400, {}, "400:00:00:00"},
        TimeCase{kMax, {FormatTime::Days, FormatTime::Hours, FormatTime::Minutes}, "9223372036854775807"}));

TEST(DateTimeExtensionsTest, MovesUnixTimeByUnitsAndSaturatesAtTheEnds) {
  const Engine::DateTimeOffset epoch{0, 0};
  // The results are whole seconds: the last 250 milliseconds are dropped, and the 60 in the second
  // field does not move the Unix time.
  const Engine::DateTimeOffset afternoon{1'709'816'709'250, 60};
  // kMax / 1000 days times 86400 seconds leaves the 64-bit range, so the result is held at kMax,
  // and kMin / 10 hours is held at kMin. Signed overflow is undefined behaviour in C++, so the
  // limit cannot be recognised from a product that has already wrapped.
  const struct {
    std::int64_t Moved;
    std::int64_t Expected;
  } cases[] = {
      {DateTimeExtensions::AddDaysToUnixTime(epoch, 1), 86400},
      {DateTimeExtensions::AddDaysToUnixTime(epoch, -1), -86400},
      {DateTimeExtensions::AddHoursToUnixTime(afternoon, 2), 1'709'816'709 + 7200},
      {DateTimeExtensions::AddMinutesToUnixTime(afternoon, -3), 1'709'816'709 - 180},
      {DateTimeExtensions::AddSecondsToUnixTime(afternoon, 0), 1'709'816'709},
      {DateTimeExtensions::AddDaysToUnixTime(afternoon, kMax / 1000), kMax},
      {DateTimeExtensions::AddSecondsToUnixTime(epoch, kMin), kMin},
      {DateTimeExtensions::AddHoursToUnixTime(afternoon, kMin / 10), kMin},
  };
  for (const auto& test : cases) EXPECT_EQ(test.Moved, test.Expected);
}

TEST(DateTimeExtensionsTest, ClockFieldsHaveTwoDigits) {
  const Engine::LocalDateTime morning{2024, 3, 7, 9, 5, 3, 0};
  EXPECT_EQ(DateTimeExtensions::GetHourFormat(morning), "09");
  EXPECT_EQ(DateTimeExtensions::GetMinutesFormat(morning), "05");
  EXPECT_EQ(DateTimeExtensions::GetSecondsFormat(morning), "03");
  EXPECT_EQ(DateTimeExtensions::GetHourFormat({2024, 3, 7, 23, 59, 59, 0}), "23");
}

class DateTimeServiceTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    // The lambda reads the member on each call, so a test that changes it moves the clock. It also
    // captures this, which is why TearDown has to clear the source before the fixture is gone.
    Engine::DateTimeOffset::SetNowSource([this] { return now; });
    // The date in the log follows the culture; the expected '03/07/2024' is the invariant form,
    // month first.
    Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture());
    CopyProjectResources("Kivo");
    // The longer suffixes carry their own leading space, because a suffix is put straight after
    // the digits: "1" and " days" make "1 days".
    WriteTranslation("English", {{"Dd", "d"},
                                 {"Hh", "h"},
                                 {"Mm", "m"},
                                 {"Ss", "s"},
                                 {"Ddd", " days"},
                                 {"Hhh", " hours"},
                                 {"Mmm", " min"},
                                 {"Sss", " sec"}});
    WriteSettings(R"({"DefaultTextAsset": "Translations/English"})");
  }
  void TearDown() override { Engine::DateTimeOffset::SetNowSource({}); }

  // The container stays in the fixture, so the extensions can still find the service after this
  // returns. A test of the unregistered case leaves this call out.
  std::shared_ptr<DateTimeService> Register() {
    auto dateTime = std::make_shared<DateTimeService>();
    _container = std::make_shared<Services::Service>(DebugSettings(false));
    _container->RegisterSingle<IDateTimeService>(dateTime, Services::ServiceType::Project);
    return dateTime;
  }

  // 13:05:09.250 on 7 March 2024 in UTC. The odd milliseconds show that the Unix time is cut to
  // whole seconds.
  Engine::DateTimeOffset now{1'709'816'709'250, 0};

 private:
  std::shared_ptr<Services::Service> _container;
};

TEST_F(DateTimeServiceTest, TellsTheTimeAndWhatIsLeftUntilAMoment) {
  WriteResource("Kivo/DateTimeSettings.json", R"({"Debug": true})");
  StartApplication();
  DateTimeService dateTime;
  EXPECT_EQ(dateTime.GetNow().UnixTimeMilliseconds, now.UnixTimeMilliseconds);
  EXPECT_EQ(dateTime.GetNowUnixTime(), 1'709'816'709);
  EXPECT_THAT(Captured().Lines(), ElementsAre("DateTimeOffset now '03/07/2024 13:05:09 +00:00'",
                                              "DateTimeOffset now unix time '1709816709'"));
  // A moment already past leaves 0 instead of a negative time. kMin is the hard case, as kMin
  // minus the current time does not fit in 64 bits.
  const struct {
    std::int64_t NextTime;
    std::int64_t Left;
  } cases[] = {{1'709'816'709 + 3600, 3600}, {1'709'816'709, 0}, {0, 0}, {kMin, 0}, {kMax, kMax - 1'709'816'709}};
  for (const auto& test : cases) EXPECT_EQ(dateTime.GetTimeLeft(test.NextTime), test.Left) << test.NextTime;
}

TEST_F(DateTimeServiceTest, GivesTheSuffixKeyOfEachUnitAndStyle) {
  // This one-entry list replaces the default Short list as a whole, so Hours loses its Short key.
  // The Average list is not in the file and keeps its defaults.
  WriteResource("Kivo/DateTimeSettings.json", R"({"Short": [{"Type": "Days", "Key": "Dd"}]})");
  StartApplication();
  DateTimeService dateTime;
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Days, FormatLocalization::Short), "Dd");
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Hours, FormatLocalization::Short), "");
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Hours, FormatLocalization::Average), "Hhh");
  // A style without a list gives an empty key, not an exception.
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Hours, static_cast<FormatLocalization>(7)), "");
}

TEST_F(DateTimeServiceTest, DurationsTakeTheTranslatedSuffixes) {
  Start();
  Register();
  // Days, hours and minutes bring a space after their suffix, so leaving Seconds out ends the text
  // with a space. Larger units carry over as in the plain format: without days, the hours are 25.
  const struct {
    std::int64_t Time;
    FormatLocalization Style;
    std::vector<FormatTime> Exceptions;
    const char* Text;
  } cases[] = {
      {kDayHourMinuteSecond, FormatLocalization::Short, {}, "1d 01h 01m 01s"},
      {kDayHourMinuteSecond, FormatLocalization::Short, {FormatTime::Seconds}, "1d 01h 01m "},
      {kDayHourMinuteSecond, FormatLocalization::Short, {FormatTime::Days}, "25h 01m 01s"},
      {kDayHourMinuteSecond, FormatLocalization::Average, {}, "1 days 01 hours 01 min 01 sec"},
      {-5, FormatLocalization::Short, {FormatTime::Days, FormatTime::Hours}, "0m 00s"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DateTimeExtensions::ToTimeFormatLocalization(test.Time, test.Style, test.Exceptions), test.Text);
  }
}

TEST_F(DateTimeServiceTest, AUnitWithoutKeyOrWithoutTranslationShowsWhatLocalizationGives) {
  // Hours has a key but no translation, and localization gives that key back in quotes. Minutes
  // and seconds have no key here, so their numbers stand bare.
  WriteResource("Kivo/DateTimeSettings.json",
                R"({"Short": [{"Type": "Days", "Key": "Dd"}, {"Type": "Hours", "Key": "Hours"}]})");
  Start();
  Register();
  EXPECT_EQ(DateTimeExtensions::ToTimeFormatLocalization(kDayHourMinuteSecond, FormatLocalization::Short),
            "1d 01'Hours' 01 01");
}

TEST_F(DateTimeServiceTest, WithoutADateTimeServiceTheSuffixesAreEmpty) {
  Start();
  // 61 seconds without days are 0 hours, 1 minute and 1 second. The missing service costs the
  // suffixes and an error line, but the numbers and spaces are still written.
  EXPECT_EQ(DateTimeExtensions::ToTimeFormatLocalization(61, FormatLocalization::Short, std::vector{FormatTime::Days}),
            "0 01 01");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ::testing::Contains(HasSubstr("Project service 'IDateTimeService' not registered.")));
}

TEST_F(DateTimeServiceTest, AnEntryOfTheWrongTypeIsReportedAndLeftOutAndTheRestServes) {
  // The entry with the unusable type is dropped alone, and the Minutes entry after it still loads.
  // The error names the entry by its index in the list, 0 here.
  WriteResource("Kivo/DateTimeSettings.json",
                R"({"Short": [{"Type": "Weeks", "Key": "Ww"}, {"Type": "Minutes", "Key": "Mi"}]})");
  StartApplication();
  DateTimeService dateTime;
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(AllOf(HasSubstr("Kivo/DateTimeSettings"), HasSubstr("field 'Short[0].Type'"),
                                HasSubstr("the entry is left out"))));
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Minutes, FormatLocalization::Short), "Mi");
  EXPECT_EQ(dateTime.GetFormatLocalization(FormatTime::Minutes, FormatLocalization::Average), "Mmm");
}

}  // namespace
}  // namespace Kivo::Testing
