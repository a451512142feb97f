/*
 * Drives the analytics service end to end and checks what reaches AppMetrica, Firebase and the
 * third provider. Start writes the settings, registers the event bus, preferences and analytics,
 * and then sets the project up, which is when the SDKs are activated. Custom events go in through
 * the service itself, while purchases and ad revenue travel over the event bus. Results are read
 * from the recorders' vectors and the captured console lines; both pile up within a test, so the
 * loops either clear them or look at the newest entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "ads_analytics/analytics/analytics_service.h"
#include "engine/console/console.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/event_bus/event_bus_service.h"
#include "framework/services/service_lookup.h"
#include "persistence/preferences/preferences_service.h"
#include "platform/analytics/simulated_app_metrica.h"
#include "platform/runtime_platform.h"
#include "tests/ads_analytics/support/recording_analytics_sdks.h"
#include "tests/common/project_scope_fixture.h"

namespace Platform::Analytics {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// FirebaseParameter. Elsewhere it would be passed over, and a failed comparison would not show
// name and value in this form.
inline void PrintTo(const FirebaseParameter& parameter, std::ostream* out) {
  *out << parameter.Name << "=";
  // PrintToString puts quotes around text but not around numbers, so a failure tells the string
  // "2" from the integer 2.
  std::visit([out](const auto& value) { *out << ::testing::PrintToString(value); }, parameter.ParameterValue);
}
}  // namespace Platform::Analytics

namespace Kivo::Testing {
namespace {

using Platform::Analytics::AppMetrica;
using Platform::Analytics::FirebaseAnalytics;
using Platform::Analytics::FirebaseParameter;
using Services::Analytics::AnalyticsService;
using Services::Analytics::IAnalyticsService;
using Services::Analytics::PurchaseRevenueData;
using Services::EventBus::EventBusService;
using Services::EventBus::IEventBusService;
using Services::Mediation::AdRevenueData;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Parameters = std::vector<FirebaseParameter>;

// Throws out of a frame step, so that the engine's handling of an escaped exception can be watched
// from outside.
class Fuse final : public Engine::Component {
 protected:
  void Update() override { throw std::runtime_error("fuse blew"); }
};
ENGINE_COMPONENT(Fuse)

// Every provider registered and fed everything, unless a test writes its own settings.
constexpr const char* kAllProviders = R"({"Debug": true,
  "AppMetricaSettings": {"Register": true, "CustomEvents": true, "PurchaseRevenue": true, "AdRevenue": true,
    "ApiKey": "01234567-89ab-cdef-0123-456789abcdef", "SessionTimeout": 30, "LocationTracking": true, "Logs": true,
    "DataSendingEnabled": false},
  "FirebaseAnalyticsSettings": {"Register": true, "CustomEvents": true, "PurchaseRevenue": true, "AdRevenue": true},
  "TenjinSettings": {"Register": true, "CustomEvents": true, "PurchaseRevenue": true, "AdRevenue": true}})";

// Installs both recorders before a test body runs and takes them away after the project has ended.
// The SDK slots are process-wide, so a recorder left behind would leak into the next test.
class AnalyticsProvidersTest : public ProjectScopeFixture {
 protected:
  // The recorders are declared at the end of the class but have default initializers, so they
  // already exist when this body runs.
  AnalyticsProvidersTest() {
    AppMetrica::SetCurrent(metrics);
    FirebaseAnalytics::SetCurrent(firebase);
  }
  ~AnalyticsProvidersTest() override {
    // The project ends while the recorders are still current, so providers shutting down do not
    // find an empty slot. One test has already called EndProject itself, so a second call has to
    // be harmless.
    EndProject();
    AppMetrica::SetCurrent(nullptr);
    FirebaseAnalytics::SetCurrent(nullptr);
  }

  // The settings are written after the project resources are copied, so the test's own text is the
  // one left in place. They and the three services must be there before SetUpProject, which builds
  // the providers from them.
  std::shared_ptr<AnalyticsService> Start(std::string_view settings = kAllProviders) {
    CopyProjectResources("Kivo");
    WriteResource("Kivo/AnalyticsSettings.json", settings);
    StartApplication();
    Register<IEventBusService>(std::make_shared<EventBusService>());
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
    auto analytics = Register<IAnalyticsService>(std::make_shared<AnalyticsService>());
    SetUpProject();
    return analytics;
  }

  // What Firebase Analytics is given for one JSON event, and the lines it costs.
  Parameters FirebaseParametersOf(AnalyticsService& analytics, const std::string& json) {
    // Both are emptied first so that the size check and a following Errors() speak of this one
    // event and not of startup or an earlier case.
    firebase->Events.clear();
    Captured().Clear();
    analytics.OnSendEventJson().Invoke("Payload", Engine::ParseJson(json));
    // An ASSERT cannot be used in a function that returns a value, so the failure is noted here
    // and the next line keeps back() away from an empty vector.
    EXPECT_EQ(firebase->Events.size(), 1u) << json;
    return firebase->Events.empty() ? Parameters{} : firebase->Events.back().Parameters;
  }

  std::vector<std::string> Errors() { return Captured().Lines(Engine::LogChannel::Error); }

  // The price stays text, because turning it into micros or a float is what the tests examine. The
  // values are, in order, provider, price, currency, product, transaction id, receipt and
  // quantity.
  static PurchaseRevenueData Purchase(std::string price) {
    return {"GooglePlay", std::move(price), "USD", "bombs_pack", "GPA.1234", "receipt-data", 2};
  }

  std::shared_ptr<RecordingAppMetrica> metrics = std::make_shared<RecordingAppMetrica>();
  std::shared_ptr<RecordingFirebaseAnalytics> firebase = std::make_shared<RecordingFirebaseAnalytics>();
};

// Integers arrive as 64-bit values, booleans as 1 or 0, fractional numbers rounded to single
// precision, and nested objects as their JSON text. The z-before-a case would fail if the members
// were sorted by name.
TEST_F(AnalyticsProvidersTest, JsonMembersBecomeTypedParametersInTheirOrder) {
  // Widening 0.1f gives 0.10000000149..., which differs from the double 0.1, so a value passed on
  // without the rounding would fail the Ratio case.
  const double tenth = static_cast<double>(0.1f);
  // Tiny turns into 0.0 because 1e-50 lies below the smallest float. Low and High are the two ends
  // of the 32-bit range, the last integers still accepted.
  const struct {
    std::string Json;
    Parameters Expected;
  } cases[] = {
      {R"({"Count":2})", {{"Count", std::int64_t{2}}}},
      {R"({"Step":"Step_1","Done":true,"Skipped":false})",
       {{"Step", "Step_1"}, {"Done", std::int64_t{1}}, {"Skipped", FirebaseParameter::Value{std::int64_t{0}}}}},
      {R"({"Ratio":0.1,"Whole":2.0,"Tiny":1e-50})", {{"Ratio", tenth}, {"Whole", 2.0}, {"Tiny", 0.0}}},
      {R"({"Low":-2147483648,"High":2147483647})",
       {{"Low", std::int64_t{-2147483648LL}}, {"High", std::int64_t{2147483647}}}},
      {R"({"Nested":{"a":{"b":[1,null]}},"After":"x"})", {{"Nested", R"({"a":{"b":[1,null]}})"}, {"After", "x"}}},
      {R"({"z":1,"a":2})", {{"z", std::int64_t{1}}, {"a", std::int64_t{2}}}},
  };
  auto analytics = Start();
  for (const auto& [json, expected] : cases) {
    EXPECT_EQ(FirebaseParametersOf(*analytics, json), expected) << json;
    EXPECT_THAT(Errors(), IsEmpty()) << json;
  }
  // Pins the constant itself, so the Ratio case cannot pass by sharing a wrong idea of what the
  // rounded value is.
  EXPECT_EQ(tenth, 0.100000001490116119384765625);
}

// A member that cannot be passed on costs one error line and is left out, while its neighbours and
// the event survive. Even with no member left the event is logged, since FirebaseParametersOf
// expects exactly one.
TEST_F(AnalyticsProvidersTest, MembersWithoutAParameterKindAreSkippedEachWithTheEnumError) {
  // Arrays and null have no parameter kind. Integers are refused outside 32 bits: -2147483649 is
  // one below the lowest. 1e300 is refused because it exceeds the largest float, about 3.4e38,
  // whereas a number too small merely becomes zero.
  const struct {
    std::string Json;
    Parameters Kept;
    std::vector<std::string> Errors;
  } cases[] = {
      {R"({"List":[1,2],"Keep":1})", {{"Keep", std::int64_t{1}}}, {"Unknown type '[1,2]' in enum 'Object'"}},
      {R"({"Nothing":null})", {}, {"Unknown type 'null' in enum 'Object'"}},
      {R"({"Big":3000000000,"Bigger":18446744073709551615,"Small":-2147483649})",
       {},
       {"Unknown type '3000000000' in enum 'Object'", "Unknown type '18446744073709551615' in enum 'Object'",
        "Unknown type '-2147483649' in enum 'Object'"}},
      {R"({"Huge":1e300,"Count":3})", {{"Count", std::int64_t{3}}}, {"Unknown type '1e+300' in enum 'Object'"}},
  };
  auto analytics = Start();
  for (const auto& [json, kept, errors] : cases) {
    EXPECT_EQ(FirebaseParametersOf(*analytics, json), kept) << json;
    EXPECT_EQ(Errors(), errors) << json;
  }
}

TEST_F(AnalyticsProvidersTest, TheAppMetricsSdkIsActivatedFromTheSettingsAndGetsEventsUnchanged) {
  auto analytics = Start();
  ASSERT_EQ(metrics->Activations.size(), 1u);
  const auto& config = metrics->Activations.front();
  EXPECT_EQ(config.ApiKey, "01234567-89ab-cdef-0123-456789abcdef");
  // kAllProviders does not mention CrashReporting, so this shows that it is on when the setting is
  // absent.
  EXPECT_TRUE(config.CrashReporting);
  EXPECT_EQ(config.SessionTimeout, 30);
  EXPECT_TRUE(config.LocationTracking);
  EXPECT_TRUE(config.Logs);
  EXPECT_FALSE(config.FirstActivationAsUpdate);
  EXPECT_FALSE(config.DataSendingEnabled);

  analytics->SendEvent("LevelUp");
  analytics->OnSendEventJson().Invoke("RewardedAdData", Engine::Json{{"Count", 2}});
  // The plain event has no JSON at all, while the other carries its parameters as one text;
  // Firebase below gets the same object split into typed parameters.
  EXPECT_THAT(metrics->Events, ElementsAre(RecordingAppMetrica::Event{"LevelUp", std::nullopt},
                                           RecordingAppMetrica::Event{"RewardedAdData", R"({"Count":2})"}));
  EXPECT_THAT(firebase->Events,
              ElementsAre(RecordingFirebaseAnalytics::Event{"LevelUp", {}},
                          RecordingFirebaseAnalytics::Event{"RewardedAdData", {{"Count", std::int64_t{2}}}}));

  analytics->Pause(true);
  analytics->Pause(false);
  EXPECT_THAT(metrics->Session, ElementsAre("pause", "resume"));
}

// Micros are cut off, not rounded: "1.2345678" is 1234567.8 micros and gives 1234567. "4.35" has
// to give 4350000, which arithmetic on a double could miss by one.
TEST_F(AnalyticsProvidersTest, APurchaseIsReportedInExactMicrosAndAsTheStandardPurchaseEvent) {
  const struct {
    const char* Price;
    std::int64_t Micros;
  } cases[] = {{"0.99", 990000}, {"1.2345678", 1234567}, {"4.35", 4350000}, {"-0.5", -500000}};
  auto analytics = Start();
  auto& bus = *Services::ServiceLookup::Get<IEventBusService>();
  for (const auto& [price, micros] : cases) {
    bus.Invoke(Purchase(price));
    ASSERT_FALSE(metrics->Revenues.empty()) << price;
    // Revenues is not cleared between cases, so the newest entry belongs to the current price.
    const auto& revenue = metrics->Revenues.back();
    EXPECT_EQ(revenue.PriceMicros, micros) << price;
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.Payload, R"({"Provider":"GooglePlay"})");
    EXPECT_EQ(revenue.ProductId, "bombs_pack");
    EXPECT_EQ(revenue.Receipt.Data, "receipt-data");
    EXPECT_EQ(revenue.Receipt.Signature, "");
    EXPECT_EQ(revenue.Quantity, 2);
  }
  // Compares the event of the last case, price -0.5, so the expected value depends on the order of
  // the table.
  EXPECT_EQ(firebase->Events.back(), (RecordingFirebaseAnalytics::Event{"purchase",
                                                                        {{"provider", "GooglePlay"},
                                                                         {"value", static_cast<double>(-0.5f)},
                                                                         {"currency", "USD"},
                                                                         {"transaction_id", "GPA.1234"},
                                                                         {"item_id", "bombs_pack"},
                                                                         {"quantity", std::int64_t{2}}}}));
  // Index 1 is the "value" parameter of the first case. 0.99f widened is not the double 0.99,
  // which shows that the price went through single precision; -0.5 is exact in both and could not
  // show it.
  EXPECT_EQ(std::get<double>(firebase->Events.front().Parameters[1].ParameterValue), static_cast<double>(0.99f));
  EXPECT_THAT(Errors(), IsEmpty());
}

// A quantity of 0 is reported as 1, and a positive one such as 3 passes unchanged.
TEST_F(AnalyticsProvidersTest, APurchaseWithoutAQuantityIsOneItemToTheAppMetricsSdk) {
  auto analytics = Start();
  auto& bus = *Services::ServiceLookup::Get<IEventBusService>();
  for (const int quantity : {0, 3}) {
    auto purchase = Purchase("0.99");
    purchase.Quantity = quantity;
    bus.Invoke(purchase);
  }
  ASSERT_EQ(metrics->Revenues.size(), 2u);
  EXPECT_EQ(metrics->Revenues[0].Quantity, 1);
  EXPECT_EQ(metrics->Revenues[1].Quantity, 3);
}

TEST_F(AnalyticsProvidersTest, AKeyTheAppMetricsSdkRefusesIsOneErrorLineAndNothingMoreReachesIt) {
  // Must replace the recorder before Start, because activation happens during setup. Unlike the
  // recorder, this SDK checks the key and can refuse it.
  AppMetrica::SetCurrent(std::make_shared<Platform::Analytics::SimulatedAppMetrica>());
  // No ApiKey: the settings' placeholder.
  auto analytics = Start(R"({"Debug": true, "AppMetricaSettings": {"Register": true, "CustomEvents": true,
    "PurchaseRevenue": true, "AdRevenue": true}})");
  auto& bus = *Services::ServiceLookup::Get<IEventBusService>();
  analytics->SendEvent("LevelUp");
  analytics->OnSendEventJson().Invoke("RewardedAdData", Engine::Json{{"Count", 2}});
  bus.Invoke(Purchase("0.99"));
  bus.Invoke(AdRevenueData{});
  analytics->Pause(true);
  analytics->Pause(false);
  // The whole list is compared, so the two events, the purchase, the ad revenue, the pause and the
  // resume after the refusal may not add an error of their own.
  EXPECT_THAT(Errors(),
              ElementsAre("AppMetrica refused 'activate': the API key is not a valid key (a UUID of 36 characters)"));
  EXPECT_FALSE(Captured().Contains("AppMetrica successfully initialized"));
}

// Firebase receives the ad type as its original text, while AppMetrica needs one of its enum
// values; "AppOpen" and "None" both become Banner there.
TEST_F(AnalyticsProvidersTest, AnAdImpressionReachesEachSdkInItsOwnTermsWithSinglePrecisionValues) {
  using Platform::Analytics::AppMetricaAdType;
  const struct {
    const char* AdType;
    AppMetricaAdType MetricsType;
  } cases[] = {{"AppOpen", AppMetricaAdType::Banner},
               {"None", AppMetricaAdType::Banner},
               {"Interstitial", AppMetricaAdType::Interstitial},
               {"Rewarded", AppMetricaAdType::Rewarded}};
  auto analytics = Start();
  auto& bus = *Services::ServiceLookup::Get<IEventBusService>();
  for (const auto& [adType, metricsType] : cases) {
    SCOPED_TRACE(adType);
    // The numbers are revenue 0.1, cpm 2.35 and lifetime value 1.23456789. The Firebase parameters
    // below are compared as a whole list, so "creative-3", "Bid" and 4 must not turn up among
    // them.
    bus.Invoke(AdRevenueData{"CAS", "Vungle", 0.1, "USD", adType, "InterEveryMin", 2.35, 1.23456789, "unit-7",
                             "creative-3", "Bid", 4});
    ASSERT_FALSE(firebase->Events.empty());
    EXPECT_EQ(firebase->Events.back(),
              (RecordingFirebaseAnalytics::Event{"ad_impression",
                                                 {{"value", static_cast<double>(0.1f)},
                                                  {"currency", "USD"},
                                                  {"ad_platform", "CAS"},
                                                  {"ad_source", "Vungle"},
                                                  {"ad_format", adType},
                                                  {"ad_unit_name", "unit-7"},
                                                  {"placement", "InterEveryMin"},
                                                  {"cpm", static_cast<double>(2.35f)},
                                                  {"ltv", static_cast<double>(1.23456789f)}}}));
    ASSERT_FALSE(metrics->AdRevenues.empty());
    const auto& revenue = metrics->AdRevenues.back();
    EXPECT_EQ(revenue.Amount, 0.1) << "the app-metrics SDK takes the double as it is";
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.AdType, metricsType);
    EXPECT_EQ(revenue.AdNetwork, "Vungle");
    EXPECT_EQ(revenue.AdUnitId, "unit-7");
    // The single unit text goes out as the id and the placement as a name, so their two
    // counterparts stay empty.
    EXPECT_EQ(revenue.AdUnitName, "");
    EXPECT_EQ(revenue.AdPlacementId, "");
    EXPECT_EQ(revenue.AdPlacementName, "InterEveryMin");
    EXPECT_EQ(revenue.Precision, "Bid");
  }
  EXPECT_EQ(std::get<double>(firebase->Events.front().Parameters[0].ParameterValue), 0.100000001490116119384765625);
  EXPECT_THAT(Errors(), IsEmpty());
}

// The first price is one micro above the largest 64-bit value, so AppMetrica gets nothing for it
// while Firebase, which takes a float, still logs it. The second is not a number, so both
// providers refuse it, each with its own line.
TEST_F(AnalyticsProvidersTest, APriceBeyond64BitMicrosOrNoNumberIsAnErrorNotAWrappedAmount) {
  auto analytics = Start();
  auto& bus = *Services::ServiceLookup::Get<IEventBusService>();
  Captured().Clear();
  bus.Invoke(Purchase("9223372036854.775808"));
  bus.Invoke(Purchase("0,99"));
  EXPECT_THAT(metrics->Revenues, IsEmpty());
  EXPECT_THAT(Errors(), ElementsAre("Purchase 'bombs_pack' not reported: its price '9223372036854.775808' does not "
                                    "fit in 64-bit micros",
                                    "Purchase 'bombs_pack' not reported: its price '0,99' is not a decimal number",
                                    "Purchase 'bombs_pack' not logged: its price '0,99' is not a decimal number"));
  ASSERT_EQ(firebase->Events.size(), 1u) << "a float holds the large price well enough";
  EXPECT_EQ(std::get<double>(firebase->Events.front().Parameters[1].ParameterValue),
            static_cast<double>(9223372036854.775808f));
}

TEST_F(AnalyticsProvidersTest, TheThirdProviderOnlySaysItIsNotSupportedOncePerEvent) {
  auto analytics = Start(R"({"Debug": true,
    "TenjinSettings": {"Register": true, "CustomEvents": true, "PurchaseRevenue": true, "AdRevenue": true}})");
  // The lines are compared as a complete list below, so what startup wrote has to go first.
  Captured().Clear();
  analytics->SendEvent("LevelUp");
  analytics->OnSendEventJson().Invoke("RewardedAdData", Engine::Json{{"Count", 2}});
  Services::ServiceLookup::Get<IEventBusService>()->Invoke(Purchase("0.99"));
  Services::ServiceLookup::Get<IEventBusService>()->Invoke(AdRevenueData{});
  const std::string notSupported = "'" + Platform::GetPlatformName() + "' is not supported in 'TenjinProvider'";
  // Two refusals stand next to each other because the JSON event, unlike the plain one, writes no
  // "Send event" line before reaching the provider.
  EXPECT_THAT(Captured().Lines(),
              ElementsAre("Send event 'LevelUp'", notSupported, notSupported, HasSubstr("Send purchase revenue"),
                          notSupported, HasSubstr("Send ad revenue"), notSupported));
  // Settings sections left out altogether count as not registered, so the other two SDKs are not
  // touched.
  EXPECT_THAT(metrics->Activations, IsEmpty());
  EXPECT_THAT(metrics->Events, IsEmpty());
  EXPECT_THAT(firebase->Events, IsEmpty());
}

// An exception that escapes a component's step is turned into a report with its place as the stack
// trace. A line written with LogError is not, so the provider does not simply forward the error
// channel.
TEST_F(AnalyticsProvidersTest, ErrorsEscapingAStepReachCrashReportingUntilTheProviderIsGone) {
  Start();
  Engine::GameObject::Create("Bomb")->AddComponent<Fuse>();
  App().RunFrames(1);
  Engine::Console::LogError("a plain error line is no crash");
  EXPECT_THAT(metrics->Errors,
              ElementsAre(RecordingAppMetrica::Report{"Unhandled exception in Fuse.Update on 'Bomb': fuse blew",
                                                      "Fuse.Update on 'Bomb'"}));
  EndProject();
  // This frame runs after the provider has gone, and the count must stay at the one report from
  // before.
  App().RunFrames(1);
  EXPECT_EQ(metrics->Errors.size(), 1u);
}

TEST_F(AnalyticsProvidersTest, WithoutCrashReportingNoErrorIsReported) {
  Start(R"({"AppMetricaSettings": {"Register": true, "CrashReporting": false,
    "ApiKey": "01234567-89ab-cdef-0123-456789abcdef"}})");
  Engine::GameObject::Create("Bomb")->AddComponent<Fuse>();
  // Fuse throws here as in the test above, so the empty list is due to the flag and not to a lack
  // of errors. The SDK is still activated, with the flag passed on as false.
  App().RunFrames(2);
  EXPECT_THAT(metrics->Errors, IsEmpty());
  EXPECT_FALSE(metrics->Activations.front().CrashReporting);
}

// Register decides first: AppMetrica is not activated although its CustomEvents flag is true.
// Firebase is registered but asks for no custom events, so of the two calls only the purchase
// arrives.
TEST_F(AnalyticsProvidersTest, OnlyRegisteredProvidersExistAndEachGetsWhatItsFlagsAsk) {
  auto analytics = Start(R"({"Debug": true,
    "AppMetricaSettings": {"Register": false, "CustomEvents": true},
    "FirebaseAnalyticsSettings": {"Register": true, "CustomEvents": false, "PurchaseRevenue": true}})");
  EXPECT_THAT(Captured().Lines(), ElementsAre("Firebase Analytics successfully initialized"));
  analytics->SendEvent("LevelUp");
  Services::ServiceLookup::Get<IEventBusService>()->Invoke(Purchase("1"));
  EXPECT_THAT(metrics->Activations, IsEmpty());
  ASSERT_EQ(firebase->Events.size(), 1u);
  EXPECT_EQ(firebase->Events.front().Name, "purchase");
}

}  // namespace
}  // namespace Kivo::Testing
