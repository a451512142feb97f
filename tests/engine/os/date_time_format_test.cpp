/*
 * Feeds fixed local times and pattern strings to FormatDateTime and compares the text it returns.
 * The table runs under en-US and covers field widths, quoted text, backslash escapes and the
 * twelve-hour clock. The last test takes its patterns from CultureInfo instead, so a culture's
 * stored patterns and the formatter are checked together.
 */
#include "engine/os/date_time_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/os/culture_info.h"

namespace Engine::Testing {
namespace {

struct FormatCase {
  LocalDateTime Value;
  std::string Pattern;
  std::string Text;
  // GoogleTest finds this friend through argument-dependent lookup and uses it to show a failing
  // case as pattern and text.
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.Pattern << "\" -> \"" << c.Text << '"';
  }
};

class DateTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormatTest, WritesThePattern) {
  EXPECT_EQ(FormatDateTime(GetParam().Value, GetParam().Pattern, CultureInfo::FromName("en-US")), GetParam().Text);
}

// Month, day, minute and second have one digit, so padding shows: M gives 3 and MM gives 03. Hour
// 13 separates H (13) from h (1).
constexpr LocalDateTime kAfternoon{2024, 3, 7, 13, 5, 9, 250};

// Field letters inside quotes are copied: 'h:mm' h gives h:mm 1. A quote left open runs to the end
// of the pattern. Hours 0 and 12 both print as 12, told apart by AM and PM.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatTest,
    ::testing::Values(
        FormatCase{kAfternoon, "M/d/yyyy", "3/7/2024"}, FormatCase{kAfternoon, "dd.MM.yyyy", "07.03.2024"},
        FormatCase{kAfternoon, "h:mm:ss tt", "1:05:09 PM"}, FormatCase{kAfternoon, "HH:mm:ss", "13:05:09"},
        FormatCase{kAfternoon, "H:m:s", "13:5:9"}, FormatCase{kAfternoon, "hh t", "01 P"},
        FormatCase{kAfternoon, "yy", "24"}, FormatCase{kAfternoon, "'Today is' d", "Today is 7"},
        FormatCase{kAfternoon, "yyyy-MM-dd'T'HH:mm", "2024-03-07T13:05"}, FormatCase{kAfternoon, "'h:mm' h", "h:mm 1"},
        FormatCase{kAfternoon, "''dd", "07"}, FormatCase{kAfternoon, "HH \\h mm", "13 h 05"},
        FormatCase{kAfternoon, "\\'d\\\\", "'7\\"}, FormatCase{kAfternoon, "dd 'unterminated", "07 unterminated"},
        FormatCase{{2024, 3, 7, 0, 0, 0, 0}, "h tt", "12 AM"},
        FormatCase{{2024, 3, 7, 12, 30, 0, 0}, "h:mm tt", "12:30 PM"},
        FormatCase{{2024, 3, 7, 9, 5, 0, 0}, "HH:mm tt", "09:05 AM"}, FormatCase{{5, 1, 2, 0, 0, 0, 0}, "yyyy", "0005"},
        FormatCase{{2005, 1, 2, 0, 0, 0, 0}, "yy/y", "05/5"}));

TEST(DateTimeFormatTest, ACulturesPatternsFormatItsDates) {
  const CultureInfo german = CultureInfo::FromName("de_DE.UTF-8");
  const CultureInfo american = CultureInfo::FromName("en_US.UTF-8");
  EXPECT_EQ(FormatDateTime(kAfternoon, german.ShortDatePattern + " " + german.LongTimePattern, german),
            "07.03.2024 13:05:09");
  // CLDR puts a narrow no-break space before the designator.
  EXPECT_EQ(FormatDateTime(kAfternoon, american.ShortDatePattern + " " + american.LongTimePattern, american),
            "3/7/2024 1:05:09\u202FPM");
  const CultureInfo canadian = CultureInfo::FromName("fr_CA");
  // Here h, min and s must come out as plain words although the same letters also name time
  // fields.
  EXPECT_EQ(FormatDateTime(kAfternoon, canadian.LongTimePattern, canadian), "13 h 05 min 09 s");
}

}  // namespace
}  // namespace Engine::Testing
