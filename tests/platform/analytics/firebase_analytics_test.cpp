/*
 * Checks which events and parameters the simulated Firebase Analytics accepts, and what becomes of
 * the rest. A bad event name drops the whole event with an error line and leaves the trail
 * untouched. A bad parameter costs only itself: the event is still written, with a numeric code
 * under firebase_error and, where one parameter is to blame, its name under firebase_error_value.
 * The tests send events through LogEvent and then compare the captured error lines with the trail
 * read back from disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/simulated_firebase_analytics.h"
#include "tests/common/engine_fixture.h"
#include "tests/platform/analytics/trail_reader.h"

namespace Platform::Analytics::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Joins the piece to itself the given number of times; zero or less gives an empty text. With a
// two-byte piece the result has twice as many bytes as characters, which is what the length tests
// need.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The SDK and its trail are new for each test, so trail indexes start at 0 unless a test logs
// something earlier itself.
class FirebaseAnalyticsTest : public Engine::Testing::EngineFixture {
 protected:
  std::filesystem::path TrailFile() const { return Root() / "analytics" / "firebase_analytics.jsonl"; }
  SimulatedFirebaseAnalytics& Analytics() { return _analytics; }
  std::vector<Engine::Json> Trail() const { return ReadTrail(TrailFile()); }
  std::vector<std::string> Errors() { return Captured().Lines(Engine::LogChannel::Error); }

 private:
  SimulatedFirebaseAnalytics _analytics{
      std::make_shared<AnalyticsTrail>(Root() / "analytics" / "firebase_analytics.jsonl", AnalyticsTrail::Limits{})};
};

TEST_F(FirebaseAnalyticsTest, AnAcceptedEventIsOneJsonLineWithItsTypedParameters) {
  // One parameter of each kind: a floating-point number, a text and an integer. The braces around
  // std::int64_t{3} fix the integer type, which the trail has to preserve.
  const FirebaseParameter parameters[] = {
      {"value", 0.100000001490116}, {"currency", "USD"}, {"quantity", std::int64_t{3}}};
  Analytics().LogEvent("ad_impression", parameters);
  Analytics().LogEvent("PlayTimeData");
  const auto trail = Trail();
  ASSERT_EQ(trail.size(), 2u);
  EXPECT_EQ(trail[0].at("call"), "logEvent");
  EXPECT_EQ(trail[0].at("name"), "ad_impression");
  // The names are not in alphabetical order, so the comparison also requires the order in which
  // they were passed. The value must come back with all its fifteen digits.
  EXPECT_EQ(trail[0].at("parameters").dump(), R"({"value":0.100000001490116,"currency":"USD","quantity":3})");
  EXPECT_TRUE(trail[0].at("parameters").at("quantity").is_number_integer());
  EXPECT_EQ(trail[1].at("name"), "PlayTimeData");
  // An event without parameters still carries an empty object, so a reader of the trail can use
  // the field without testing for it.
  EXPECT_EQ(trail[1].at("parameters"), Engine::Json::object());
  // An ISO 8601 time in UTC with milliseconds.
  EXPECT_THAT(trail[0].at("time").get<std::string>(),
              ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}Z"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(FirebaseAnalyticsTest, AnEventTheServiceWouldRefuseIsDroppedWithAnErrorLine) {
  // The names from the table go into the expected message unchanged. They are held as std::string
  // because one is built at run time: 41 characters, one above the limit.
  const struct {
    std::string Name;
    const char* Error;
  } cases[] = {
      {"", "the name is empty"},
      {std::string(41, 'a'), "the name is longer than 40 characters"},
      {"1st_purchase", "the name must start with a letter"},
      {"_hidden", "the name must start with a letter"},
      {"level up", "the name may hold only letters, digits and underscores"},
      {"level-up", "the name may hold only letters, digits and underscores"},
      {"niveau_\xC3\xA9", "the name may hold only letters, digits and underscores"},
      {"firebase_campaign", "the prefix 'firebase_' is reserved"},
      {"google_ads", "the prefix 'google_' is reserved"},
      {"ga_session", "the prefix 'ga_' is reserved"},
      {"session_start", "the name is reserved for the SDK's own events"},
      {"app_exception", "the name is reserved for the SDK's own events"},
      {"first_open", "the name is reserved for the SDK's own events"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Captured().Clear();
    Analytics().LogEvent(test.Name);
    EXPECT_THAT(Errors(),
                ElementsAre("Firebase Analytics dropped the event '" + test.Name + "': " + std::string(test.Error)));
  }
  // Thirteen refused events have not even created the file, so the count of 3 at the end comes
  // from the accepted ones alone.
  EXPECT_FALSE(std::filesystem::exists(TrailFile())) << "nothing was logged";

  // The limits themselves are taken, and so are 100 two-byte characters.
  Captured().Clear();
  Analytics().LogEvent(std::string(40, 'a'));
  Analytics().LogEvent("Level_2_done");
  // The text is 200 bytes long but 100 characters, so it passes only if the limit counts
  // characters. Its name has exactly the permitted 40.
  const FirebaseParameter longest[] = {{std::string(40, 'p'), Repeat("\xC3\xA9", 100)}};
  Analytics().LogEvent("ad_impression", longest);
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_EQ(Trail().size(), 3u);
}

// Each case puts one bad parameter behind a good one. The good one must survive, and the event
// must end up with the code for the kind of failure: 3 for a bad name, 4 for a text that is too
// long.
TEST_F(FirebaseAnalyticsTest, ABadParameterIsDroppedAndTheEventLoggedWithTheServicesErrorCode) {
  const struct {
    const char* Name;
    FirebaseParameter Parameter;
    const char* Error;
    int Code;
  } cases[] = {
      {"empty name", {"", "x"}, "the name is empty", 3},
      {"long name", {std::string(41, 'p'), "x"}, "the name is longer than 40 characters", 3},
      {"digit first", {"2nd", "x"}, "the name must start with a letter", 3},
      {"dot in name", {"item.id", "x"}, "the name may hold only letters, digits and underscores", 3},
      {"reserved prefix", {"firebase_screen", "x"}, "the prefix 'firebase_' is reserved", 3},
      {"long text", {"hero", std::string(101, 'h')}, "the text is longer than 100 characters", 4},
      {"long text of two-byte characters",
       {"hero", Repeat("\xC3\xA9", 101)},
       "the text is longer than 100 characters",
       4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Captured().Clear();
    // Starting each case without a file keeps the trail at one line, so index 0 is always the
    // current event. On the first pass there is nothing to remove, which is not an error. Later
    // passes need the trail to create its file again after the removal.
    std::filesystem::remove(TrailFile());
    const FirebaseParameter parameters[] = {{"level", std::int64_t{2}}, test.Parameter};
    Analytics().LogEvent("level_up", parameters);
    EXPECT_THAT(Errors(), ElementsAre("Firebase Analytics dropped the parameter '" + test.Parameter.Name +
                                      "' of the event 'level_up': " + test.Error));
    const auto trail = Trail();
    // An assertion that ends the test, because trail[0] below must not be read from an empty list.
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_EQ(
        trail[0].at("parameters"),
        (Engine::Json{{"level", 2}, {"firebase_error", test.Code}, {"firebase_error_value", test.Parameter.Name}}));
  }
}

TEST_F(FirebaseAnalyticsTest, ParametersPastTheTwentyFifthAreDropped) {
  std::vector<FirebaseParameter> parameters;
  // Gives p0 to p26, two more than an event may carry.
  for (int i = 0; i < 27; ++i) parameters.push_back({"p" + std::to_string(i), std::int64_t{i}});
  // Exactly 25 parameters are within the limit: this event adds no error line and no
  // firebase_error entry.
  Analytics().LogEvent("many", std::vector<FirebaseParameter>(parameters.begin(), parameters.begin() + 25));
  Analytics().LogEvent("too_many", parameters);
  EXPECT_THAT(
      Errors(),
      ElementsAre("Firebase Analytics dropped 2 parameters of the event 'too_many': an event carries at most 25"));
  const auto trail = Trail();
  ASSERT_EQ(trail.size(), 2u);
  EXPECT_EQ(trail[0].at("parameters").size(), 25u);
  const auto& kept = trail[1].at("parameters");
  // The 25 parameters kept, p0 to p24, plus firebase_error make 26, so the error entry does not
  // count towards the limit.
  EXPECT_EQ(kept.size(), 26u);
  EXPECT_TRUE(kept.contains("p24"));
  EXPECT_FALSE(kept.contains("p25"));
  EXPECT_EQ(kept.at("firebase_error"), 5);
  // Two parameters were dropped, p25 and p26, and no single name is to blame, so only the code is
  // written.
  EXPECT_FALSE(kept.contains("firebase_error_value"));
}

// A default-constructed SDK has no trail to write to. The log is then the only evidence: one error
// for the reserved name and nothing for the valid one.
TEST_F(FirebaseAnalyticsTest, WithoutATrailEveryCallIsStillChecked) {
  SimulatedFirebaseAnalytics untracked;
  untracked.LogEvent("error");
  untracked.LogEvent("fine");
  EXPECT_THAT(
      Errors(),
      ElementsAre("Firebase Analytics dropped the event 'error': the name is reserved for the SDK's own events"));
}

}  // namespace
}  // namespace Platform::Analytics::Testing
