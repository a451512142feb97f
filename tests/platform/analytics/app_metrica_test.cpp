/*
 * Drives the simulated AppMetrica SDK through its public calls and judges it by two outputs: the
 * captured log lines and the JSON lines in the trail file. A call goes first through the
 * activation check, then through the checks on its own arguments, and reaches the trail once it
 * has passed them. The fixture holds one SDK object per test, so activation carries over from one
 * call to the next within a test. The captured log also accumulates, which is why the table loops
 * clear it before each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/analytics/simulated_app_metrica.h"
#include "tests/common/engine_fixture.h"
#include "tests/platform/analytics/trail_reader.h"

namespace Platform::Analytics::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A well-formed key: groups of 8, 4, 4, 4 and 12 hexadecimal digits with four hyphens make 36
// characters. The last group is in capitals, so tests that activate with it also require
// upper-case digits to be accepted.
constexpr const char* kKey = "0123abcd-89ab-cdef-0123-456789ABCDEF";

// A valid ad revenue report. The refusal cases copy it and spoil one field, so the error they
// expect can come from that field alone.
AppMetricaAdRevenue AdRevenue() {
  AppMetricaAdRevenue revenue;
  revenue.Amount = 0.0042;
  revenue.Currency = "USD";
  revenue.AdType = AppMetricaAdType::Rewarded;
  revenue.AdNetwork = "AppLovin";
  revenue.AdUnitId = "applovin-rewarded-0042";
  revenue.AdPlacementName = "DoubleBalance_Rewarded";
  revenue.Precision = "Bid";
  return revenue;
}

// A valid purchase with a price in millionths of the currency unit: 990000 is 0.99 EUR. The first
// receipt string is 33 characters long, a length the trail test relies on, so changing that text
// means changing the expected byte count too.
AppMetricaRevenue Purchase() {
  AppMetricaRevenue revenue;
  revenue.PriceMicros = 990000;
  revenue.Currency = "EUR";
  revenue.Payload = R"({"Provider":"GooglePlay"})";
  revenue.ProductId = "bombs_small";
  revenue.Receipt = {"purchase-token-that-stays-private", "signature"};
  revenue.Quantity = 2;
  return revenue;
}

// Each test gets a new instance of this fixture, and with it an SDK that has not been activated.
// Tests that need an active one call Activate() themselves.
class AppMetricaTest : public Engine::Testing::EngineFixture {
 protected:
  std::filesystem::path TrailFile() const { return Root() / "analytics" / "app_metrica.jsonl"; }
  SimulatedAppMetrica& Metrics() { return _metrics; }
  std::vector<Engine::Json> Trail() const { return ReadTrail(TrailFile()); }
  std::vector<std::string> Errors() { return Captured().Lines(Engine::LogChannel::Error); }
  void Activate() { _metrics.Activate({.ApiKey = kKey}); }

 private:
  // The initialiser may call TrailFile() because that function uses nothing but Root() from the
  // base class, which is constructed before this member.
  SimulatedAppMetrica _metrics{std::make_shared<AnalyticsTrail>(TrailFile(), AnalyticsTrail::Limits{})};
};

// Both halves use the same SDK object. The refused activations come first, so the reports that
// follow also show that a failed attempt does not leave the SDK partly active.
TEST_F(AppMetricaTest, EveryReportBeforeAnActivationWithAValidKeyIsRefused) {
  // The last three keys each miss the UUID form by one detail: one is 35 characters long, one has
  // an underscore in place of the first hyphen, and one has a 'g' among its hexadecimal digits.
  for (const char* key : {"", "Your AppMetrica API key", "0123abcd-89ab-cdef-0123-456789abcde",
                          "0123abcd_89ab-cdef-0123-456789abcdef", "0123abcg-89ab-cdef-0123-456789abcdef"}) {
    SCOPED_TRACE(key);
    // ElementsAre demands the exact list of lines, so the error of the previous key has to go
    // first.
    Captured().Clear();
    Metrics().Activate({.ApiKey = key});
    EXPECT_THAT(Errors(),
                ElementsAre("AppMetrica refused 'activate': the API key is not a valid key (a UUID of 36 characters)"));
    EXPECT_FALSE(Metrics().IsActivated());
  }
  // reportEvent appears twice because ReportEvent has two overloads, with and without JSON
  // parameters, and each must check the activation. Call is the name expected in the error line,
  // not the name of the C++ method.
  const struct {
    const char* Call;
    std::function<void(AppMetrica&)> Make;
  } reports[] = {
      {"reportEvent", [](AppMetrica& metrics) { metrics.ReportEvent("PlayTimeData"); }},
      {"reportEvent",
       [](AppMetrica& metrics) {
         metrics.ReportEvent("RewardedAdData", Engine::Json{{"Count", 2}});
       }},
      {"reportAdRevenue", [](AppMetrica& metrics) { metrics.ReportAdRevenue(AdRevenue()); }},
      {"reportRevenue", [](AppMetrica& metrics) { metrics.ReportRevenue(Purchase()); }},
      {"reportError", [](AppMetrica& metrics) { metrics.ReportError("boom", "at Update()"); }},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.Call);
    Captured().Clear();
    report.Make(Metrics());
    EXPECT_THAT(Errors(),
                ElementsAre("AppMetrica refused '" + std::string(report.Call) + "': the SDK is not activated"));
  }
  Captured().Clear();
  // Unlike the reports, pausing and resuming without a session is silent: no line on any log
  // channel, not even a warning.
  Metrics().PauseSession();
  Metrics().ResumeSession();
  EXPECT_THAT(Captured().Lines(), IsEmpty()) << "no session to pause yet";
  // The missing file shows more than an empty trail would: neither building the SDK nor a refused
  // call creates it.
  EXPECT_FALSE(std::filesystem::exists(TrailFile()));
}

// Every case here passes the activation check, so the error must come from the check of the
// arguments. Each case makes one call and expects exactly one error line.
TEST_F(AppMetricaTest, AfterActivationReportsTheServiceWouldRefuseAreErrorLines) {
  Activate();
  const struct {
    const char* Name;
    std::function<void(AppMetrica&)> Make;
    const char* Error;
  } cases[] = {
      {"event without a name", [](AppMetrica& metrics) { metrics.ReportEvent(""); },
       "AppMetrica refused 'reportEvent': the event has no name"},
      {"JSON event without a name",
       [](AppMetrica& metrics) {
         metrics.ReportEvent("", Engine::Json{{"Count", 2}});
       },
       "AppMetrica refused 'reportEvent': the event has no name"},
      {"parameters null", [](AppMetrica& metrics) { metrics.ReportEvent("Bad", Engine::Json()); },
       "AppMetrica refused 'reportEvent': the parameters of 'Bad' are not a JSON object"},
      {"parameters an array",
       [](AppMetrica& metrics) {
         // An array is valid JSON but has no parameter names, so it is refused like null. The next
         // case passes a JSON string whose text looks like an object; it is not parsed on the
         // caller's behalf.
         metrics.ReportEvent("Bad", Engine::Json::array({1, 2}));
       },
       "AppMetrica refused 'reportEvent': the parameters of 'Bad' are not a JSON object"},
      {"parameters an object's text",
       [](AppMetrica& metrics) { metrics.ReportEvent("Bad", Engine::Json(R"({"Count":2})")); },
       "AppMetrica refused 'reportEvent': the parameters of 'Bad' are not a JSON object"},
      {"ad revenue in no currency",
       [](AppMetrica& metrics) {
         auto revenue = AdRevenue();
         // The letters are those of a real currency, so this case pins the check to upper case.
         // The purchase case below pins the length, with four letters instead of three.
         revenue.Currency = "usd";
         metrics.ReportAdRevenue(revenue);
       },
       "AppMetrica refused 'reportAdRevenue': 'usd' is no ISO 4217 currency code"},
      {"ad revenue not a number",
       [](AppMetrica& metrics) {
         auto revenue = AdRevenue();
         // NaN has no form in JSON, so it must be stopped before a line is written.
         revenue.Amount = std::numeric_limits<double>::quiet_NaN();
         metrics.ReportAdRevenue(revenue);
       },
       "AppMetrica refused 'reportAdRevenue': the amount is not a number"},
      {"purchase in no currency",
       [](AppMetrica& metrics) {
         auto revenue = Purchase();
         revenue.Currency = "EURO";
         metrics.ReportRevenue(revenue);
       },
       "AppMetrica refused 'reportRevenue': 'EURO' is no ISO 4217 currency code"},
      {"purchase of nothing",
       [](AppMetrica& metrics) {
         auto revenue = Purchase();
         // Zero is the nearest value below the permitted minimum of 1.
         revenue.Quantity = 0;
         metrics.ReportRevenue(revenue);
       },
       "AppMetrica refused 'reportRevenue': the quantity must be at least 1"},
      {"error without a message", [](AppMetrica& metrics) { metrics.ReportError("", "at Update()"); },
       "AppMetrica refused 'reportError': the error has no message"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Captured().Clear();
    test.Make(Metrics());
    EXPECT_THAT(Errors(), ElementsAre(test.Error));
  }
  // Calls() joins the call and its name with a space, and an activation has no name, hence the
  // space at the end of "activate ".
  EXPECT_EQ(Calls(Trail()), std::vector<std::string>{"activate "}) << "nothing refused reached the trail";
}

// One pass through the accepted calls, whose order fixes the indexes used below: 0 is the
// activation, 2 the event with parameters, 3 the ad revenue, 4 the purchase and 5 the error.
// Inserting a call means renumbering them.
TEST_F(AppMetricaTest, AcceptedCallsAreJsonLinesAndTheKeyAndReceiptStayOutOfThem) {
  // Sending is switched off here, yet the later calls are still expected in the trail: the setting
  // is recorded and does not stop the recording.
  Metrics().Activate({.ApiKey = kKey, .SessionTimeout = 20, .DataSendingEnabled = false});
  Metrics().ReportEvent("PlayTimeData");
  Metrics().ReportEvent("RewardedAdData", Engine::ParseJson(R"({"Count":2,"Nested":{"a":[1,2]}})"));
  Metrics().ReportAdRevenue(AdRevenue());
  Metrics().ReportRevenue(Purchase());
  Metrics().ReportError("Null reference in Bomb", "Bomb.Update()\nSpawner.Tick()");
  Metrics().PauseSession();
  Metrics().ResumeSession();
  // A second activation is a warning, not an error, and changes nothing. The list of calls below
  // therefore holds a single "activate ", whose values are those of the first configuration.
  Metrics().Activate({.ApiKey = kKey});
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning),
              ElementsAre("AppMetrica is already activated; the new configuration is ignored"));

  const auto trail = Trail();
  EXPECT_THAT(Calls(trail), ElementsAre("activate ", "reportEvent PlayTimeData", "reportEvent RewardedAdData",
                                        "reportAdRevenue ", "reportRevenue bombs_small",
                                        "reportError Null reference in Bomb", "pauseSession ", "resumeSession "));
  EXPECT_EQ(trail[0].at("parameters").at("sessionTimeout"), 20);
  EXPECT_EQ(trail[0].at("parameters").at("dataSendingEnabled"), false);
  // Comparing the dumped text checks the nested array and the order of the keys as well as the
  // values.
  EXPECT_EQ(trail[2].at("parameters").dump(), R"({"Count":2,"Nested":{"a":[1,2]}})");
  EXPECT_EQ(trail[3].at("parameters").at("adType"), "Rewarded");
  EXPECT_EQ(trail[3].at("parameters").at("amount"), 0.0042);
  EXPECT_EQ(trail[3].at("parameters").at("adPlacementName"), "DoubleBalance_Rewarded");
  EXPECT_EQ(trail[4].at("parameters").at("priceMicros"), 990000);
  EXPECT_EQ(trail[4].at("parameters").at("quantity"), 2);
  // The trail keeps the size of the receipt data instead of its content:
  // "purchase-token-that-stays-private" has 33 bytes.
  EXPECT_EQ(trail[4].at("parameters").at("receiptDataBytes"), 33);
  EXPECT_EQ(trail[5].at("parameters").at("stackTrace"), "Bomb.Update()\nSpawner.Tick()");

  // The raw text is searched, not the parsed fields, so the key or the receipt would be found
  // wherever in a line it had ended up.
  std::ifstream in(TrailFile());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, Not(HasSubstr(kKey)));
  EXPECT_THAT(text, Not(HasSubstr("purchase-token")));
}

// Info lines put the name in quotes after the call, so an activation, which has no name, shows an
// empty pair.
TEST_F(AppMetricaTest, WithItsLogsOnTheSdkWritesALineForEachAcceptedCall) {
  Metrics().Activate({.ApiKey = kKey, .Logs = true});
  Metrics().ReportEvent("PlayTimeData");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info),
              ElementsAre("AppMetrica: activate ''", "AppMetrica: reportEvent 'PlayTimeData'"));
}

}  // namespace
}  // namespace Platform::Analytics::Testing
