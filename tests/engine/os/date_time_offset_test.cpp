/*
 * Checks how a moment, held as Unix milliseconds plus an offset in minutes, turns into local
 * fields, whole seconds and culture text. The last test replaces the source behind
 * DateTimeOffset::Now, which LocalDateTime::Now follows too.
 */
#include "engine/os/date_time_offset.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(DateTimeOffsetTest, TheLocalFieldsFollowTheOffset) {
  const struct {
    std::int64_t Milliseconds;
    std::int32_t Offset;
    LocalDateTime Local;
  } cases[] = {
      {0, 0, {1970, 1, 1, 0, 0, 0, 0}},
      {0, 180, {1970, 1, 1, 3, 0, 0, 0}},
      {0, -90, {1969, 12, 31, 22, 30, 0, 0}},
      {-1, 0, {1969, 12, 31, 23, 59, 59, 999}},
      {951'782'400'000, 0, {2000, 2, 29, 0, 0, 0, 0}},
      {1'798'639'509'007, 60, {2026, 12, 30, 15, 5, 9, 7}},
  };
  for (const auto& test : cases) {
    // The offset is added before the fields are split: moment 0 at -90 minutes is 22:30 on the day
    // before. One millisecond before zero must borrow through every field and give 23:59:59.999.
    const LocalDateTime local = DateTimeOffset{test.Milliseconds, test.Offset}.GetLocalDateTime();
    EXPECT_EQ(FormatDateTime(local, "yyyy-MM-dd HH:mm:ss", CultureInfo::InvariantCulture()),
              FormatDateTime(test.Local, "yyyy-MM-dd HH:mm:ss", CultureInfo::InvariantCulture()))
        << test.Milliseconds << " at " << test.Offset;
    // The pattern above stops at seconds, so milliseconds need their own check.
    EXPECT_EQ(local.Millisecond, test.Local.Millisecond);
  }
}

TEST(DateTimeOffsetTest, UnixSecondsRoundTowardsThePast) {
  EXPECT_EQ((DateTimeOffset{1999, 0}).ToUnixTimeSeconds(), 1);
  // Division that truncates would give 0 here.
  EXPECT_EQ((DateTimeOffset{-1, 0}).ToUnixTimeSeconds(), -1);
  // The 120 minutes affect only the local view; the stored moment stays 86400 times 1000.
  EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(86400, 120).UnixTimeMilliseconds, 86'400'000);
}

TEST(DateTimeOffsetTest, ItsTextIsTheCulturesDateAndTimeWithTheOffset) {
  const DateTimeOffset value{1'798'639'509'007, -210};
  EXPECT_EQ(value.ToString(CultureInfo::FromName("de_DE")), "30.12.2026 10:35:09 -03:30");
  EXPECT_EQ((DateTimeOffset{0, 60}).ToString(CultureInfo::InvariantCulture()), "01/01/1970 01:00:00 +01:00");
}

TEST(DateTimeOffsetTest, NowComesFromTheSourceWhileOneIsSet) {
  DateTimeOffset::SetNowSource([] { return DateTimeOffset{42'000, 0}; });
  EXPECT_EQ(DateTimeOffset::Now().ToUnixTimeSeconds(), 42);
  EXPECT_EQ(LocalDateTime::Now().Second, 42);
  // An empty function brings the real clock back; without this, later tests in the process would
  // still read 42 seconds.
  DateTimeOffset::SetNowSource({});
  EXPECT_GT(DateTimeOffset::Now().ToUnixTimeSeconds(), 1'700'000'000);
}

}  // namespace
}  // namespace Engine::Testing
