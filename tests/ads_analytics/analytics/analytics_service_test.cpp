/*
 * Drives the analytics service over the real preferences store and event bus and checks two
 * outputs: what a recording provider received and what went to the log. Start registers the
 * services, sets up the project and then attaches the provider, whose three flags choose the kinds
 * of record it takes. Settings other than the fixture's are written before Start, and a test that
 * starts twice drops the provider and calls Restart in between. The last test leaves the service
 * out and loads the shipped settings asset alone.
 */
#include "ads_analytics/analytics/analytics_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/mediation/ad_revenue_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "framework/event_bus/event_bus_service.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"
#include "tests/common/recording_analytics_provider.h"

namespace Kivo::Testing {
namespace {

using Engine::LogChannel;
using Services::Analytics::AnalyticsProviderSettings;
using Services::Analytics::AnalyticsService;
using Services::Analytics::AnalyticsSettings;
using Services::Analytics::FirebaseAnalyticsProviderSettings;
using Services::Analytics::IAnalyticsService;
using Services::Analytics::PurchaseRevenueData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The type's own name is the event's name when none is given, so renaming it changes the event
// names and preference keys expected below.
struct LevelData {
  std::int64_t Level = 0;
  ENGINE_FIELDS(Level)
};

// Serialises to {}.
struct NoFields {
  // Neither overload calls the visitor, so a const and a non-const object both show no members.
  template <class Visitor>
  void EngineVisitFields_(Visitor&) const {}
  template <class Visitor>
  void EngineVisitFields_(Visitor&) {}
};

class AnalyticsServiceTest : public ProjectScopeFixture {
 protected:
  void SetUp() override {
    // The copy goes first, so that the settings written next replace the shipped ones and not the
    // other way round.
    CopyProjectResources("Kivo");
    WriteResource("Kivo/AnalyticsSettings.json", R"({"Debug": true, "DebugCanceledEvents": true})");
  }

  // The service over the real preferences store and event bus, and one provider with
  // the given flags listening to it.
  void Start(bool customEvents = true, bool purchaseRevenue = false, bool adRevenue = false) {
    Container();  // the services load their settings from the running application
    Register<Services::Preferences::IPreferencesService>(std::make_shared<Services::Preferences::PreferencesService>());
    eventBus = Register<Services::EventBus::IEventBusService>(std::make_shared<Services::EventBus::EventBusService>());
    analytics = Register<IAnalyticsService>(std::make_shared<AnalyticsService>());
    // The set-up follows the registrations, and the provider comes after it, because it is given a
    // reference to the finished service.
    SetUpProject();
    providerSettings.CustomEvents = customEvents;
    providerSettings.PurchaseRevenue = purchaseRevenue;
    providerSettings.AdRevenue = adRevenue;
    provider = std::make_unique<RecordingAnalyticsProvider>(*analytics, providerSettings);
  }
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<Services::EventBus::EventBusService> eventBus;
  FirebaseAnalyticsProviderSettings providerSettings;
  // Declared last and so destroyed first, before the service and the settings it was built from.
  std::unique_ptr<RecordingAnalyticsProvider> provider;
};

TEST_F(AnalyticsServiceTest, APayloadEventIsNamedAfterItsTypeUnlessNamedAndCarriesItsCompactJson) {
  Start();
  // The first event takes the name LevelData from its type, and the second replaces it with the
  // given name. The third is a bare name without a payload, so the provider notes no JSON after
  // it.
  analytics->SendEvent(LevelData{7});
  analytics->SendEvent(LevelData{8}, "level_up");
  analytics->SendEvent("session_start");
  EXPECT_THAT(provider->Received, ElementsAre(R"(LevelData {"Level":7})", R"(level_up {"Level":8})", "session_start"));
  EXPECT_TRUE(Captured().Contains(R"(Send event 'LevelData', json '{"Level":7}')"));
  EXPECT_TRUE(Captured().Contains("Send event 'session_start'"));
}

TEST_F(AnalyticsServiceTest, AnEventWithoutNameOrWithoutAnObjectOfMembersIsRefusedWithItsReason) {
  Start();
  // Each call breaks one rule: an empty name, an object without members, and a number where an
  // object is needed. The last one has a proper name, so its JSON alone is the ground for refusal.
  analytics->SendEvent("");
  analytics->SendEvent(NoFields{});
  analytics->SendEvent(5, "count");
  EXPECT_THAT(provider->Received, IsEmpty());
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre(HasSubstr("Canceling sending an event. Name '' is null"),
                          HasSubstr("Canceling sending an event. Json '{}' is not valid"),
                          HasSubstr("Canceling sending an event. Json '5' is not valid")));
}

TEST_F(AnalyticsServiceTest, AFirstEventIsSentOncePerKeyAndTheRepeatIsWarnedWithTheFullKey) {
  Start();
  // The preference key joins the settings' name, the event's name and the given key with
  // underscores, as in AnalyticsSettings_LevelData_Step_1. Step_2 therefore counts as a first
  // event of its own although the event's name is the same.
  analytics->SendFirstEvent(LevelData{1}, "Step_1");
  analytics->SendFirstEvent(LevelData{1}, "Step_1");
  analytics->SendFirstEvent(LevelData{2}, "Step_2");
  analytics->SendFirstEvent("tutorial_done", "Once");
  analytics->SendFirstEvent("tutorial_done", "Once");
  EXPECT_THAT(provider->Received, ElementsAre(R"(LevelData {"Level":1})", R"(LevelData {"Level":2})", "tutorial_done"));
  EXPECT_THAT(Captured().Lines(LogChannel::Warning),
              ElementsAre(HasSubstr("Canceling sending an first event. Event has already been sent previously. "
                                    "Prefs key 'AnalyticsSettings_LevelData_Step_1'"),
                          HasSubstr("Prefs key 'AnalyticsSettings_tutorial_done_Once'")));
  // A sent first event is remembered as the number 1 under its full key.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("AnalyticsSettings_LevelData_Step_2"), 1);
}

TEST_F(AnalyticsServiceTest, AFirstEventAlreadySentOnThisDeviceStaysUnsentAfterARestart) {
  Start();
  analytics->SendFirstEvent(LevelData{1}, "Step_1");
  // Start replaces the service before it replaces the provider, so a provider kept until then
  // could outlive the service it refers to.
  provider.reset();
  Restart();
  Start();
  analytics->SendFirstEvent(LevelData{1}, "Step_1");
  // Received belongs to the provider of the second run, so an empty list means that the stored key
  // alone stopped the event.
  EXPECT_THAT(provider->Received, IsEmpty());
}

TEST_F(AnalyticsServiceTest, ARefusedFirstEventLeavesNoKeySoTheNextCallTriesAgain) {
  Start();
  // The key is written for an event that was accepted, not for an attempt. Two errors and no
  // warning show that the second call went through the full check again instead of being stopped
  // as a repeat.
  analytics->SendFirstEvent(NoFields{}, "Once");
  analytics->SendFirstEvent(NoFields{}, "Once");
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("AnalyticsSettings_NoFields_Once"));
  EXPECT_THAT(Captured().Lines(LogChannel::Error),
              ElementsAre(HasSubstr("Json '{}' is not valid"), HasSubstr("Json '{}' is not valid")));
  EXPECT_THAT(Captured().Lines(LogChannel::Warning), IsEmpty());
}

TEST_F(AnalyticsServiceTest, TheWarningOfACanceledFirstEventIsSwitchedBySettings) {
  // Replaces the settings from SetUp, and has to come before Start, which is when the service
  // reads them.
  WriteResource("Kivo/AnalyticsSettings.json", R"({"Debug": false, "DebugCanceledEvents": false})");
  Start();
  analytics->SendFirstEvent("tutorial_done", "Once");
  analytics->SendFirstEvent("tutorial_done", "Once");
  // The repeat is still held back; the settings silence the messages about it, not the rule.
  EXPECT_THAT(provider->Received, ElementsAre("tutorial_done"));
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(AnalyticsServiceTest, AProviderReceivesOnlyWhatItsFlagsAskForUntilItIsDestroyed) {
  Start(false, true);
  // The receipt has 13 characters, which is where the "13 bytes" in the expected log line comes
  // from. The provider still gets the receipt in full.
  const PurchaseRevenueData purchase{"GooglePlay", "0.99", "USD", "coins", "T-1", "store-receipt", 1};
  analytics->SendEvent("ignored");
  eventBus->Invoke(purchase);
  EXPECT_THAT(provider->Received,
              ElementsAre(R"(purchase {"Provider":"GooglePlay","Price":"0.99","Currency":"USD","ProductID":"coins",)"
                          R"("TransactionID":"T-1","Receipt":"store-receipt","Quantity":1})"));
  // The receipt proves the purchase: its size stands in for it in the debug line.
  EXPECT_TRUE(Captured().Contains(R"(Send purchase revenue. Json '{"Provider":"GooglePlay","Price":"0.99",)"
                                  R"("Currency":"USD","ProductID":"coins","TransactionID":"T-1",)"
                                  R"("Receipt":"13 bytes","Quantity":1}')"));
  EXPECT_FALSE(Captured().Contains("store-receipt"));
  provider->Destroy();
  // The same purchase is raised again after Destroy; the count staying at 1 shows that the
  // provider no longer listens.
  eventBus->Invoke(purchase);
  EXPECT_EQ(provider->Received.size(), 1u);
}

TEST_F(AnalyticsServiceTest, AdRecordsOnTheBusAreRelayedAdCountsAsEventsNamedAfterTheirRecord) {
  const struct {
    bool CustomEvents;
    bool AdRevenue;
    std::vector<std::string> Received;
  } cases[] = {
      {true,
       false,
       {R"(BannerAdData {"Count":7})", R"(InterstitialAdData {"Count":2})", R"(RewardedAdData {"Count":1})"}},
      {false,
       true,
       {R"(ad revenue {"Platform":"CAS","Network":"Vungle","Revenue":0.002,"Currency":"USD",)"
        R"("AdType":"Interstitial","Placement":"InterEveryMin","CPM":2.0,"LTV":0.01,"AdUnitId":"inter-1",)"
        R"("CreativeId":"c-9","PriceAccuracy":"Bid","ImpressionDepth":3})"}},
  };
  // The same four records are raised in both cases. The flags decide what reaches the provider,
  // while the service logs all four either way, so the expected log lines do not depend on the
  // case.
  for (const auto& [customEvents, adRevenue, received] : cases) {
    SCOPED_TRACE(customEvents ? "custom events" : "ad revenue");
    Start(customEvents, false, adRevenue);
    // Drops the lines of the start-up, since the check below asks for an exact list.
    Captured().Clear();
    eventBus->Invoke(Services::Mediation::BannerAdData{7});
    eventBus->Invoke(Services::Mediation::AdRevenueData{"CAS", "Vungle", 0.002, "USD", "Interstitial", "InterEveryMin",
                                                        2.0, 0.01, "inter-1", "c-9", "Bid", 3});
    eventBus->Invoke(Services::Mediation::InterstitialAdData{2});
    eventBus->Invoke(Services::Mediation::RewardedAdData{1});
    EXPECT_EQ(provider->Received, received);
    EXPECT_THAT(Captured().Lines(),
                ElementsAre(R"(Send event 'BannerAdData', json '{"Count":7}')",
                            HasSubstr(R"(Send ad revenue. Json '{"Platform":"CAS","Network":"Vungle",)"),
                            R"(Send event 'InterstitialAdData', json '{"Count":2}')",
                            R"(Send event 'RewardedAdData', json '{"Count":1}')"));
    // The provider stops listening and is destroyed before Restart ends the run, so the next case
    // begins with a new bus, service and provider.
    provider->Destroy();
    provider.reset();
    Restart();
  }
}

// The game turns every provider on for its events and ad revenue, with the key of the
// local app-metrics SDK; everything else keeps its default.
TEST_F(AnalyticsServiceTest, TheShippedSettingsHoldEveryFieldWithItsDefaultButTheProviders) {
  // Puts the shipped settings back over the ones SetUp wrote, as this test is about the shipped
  // file.
  CopyProjectResources("Kivo");
  StartApplication();
  const auto shipped = Engine::Resources::Load<AnalyticsSettings>("Kivo/AnalyticsSettings");
  ASSERT_NE(shipped, nullptr);
  AnalyticsSettings expected;
  expected.AppMetricaSettings.ApiKey = "00000000-0000-4000-8000-000000000000";
  // The three records have types of their own; pointers to their common base let one loop set the
  // flags they share.
  for (auto* record : std::initializer_list<AnalyticsProviderSettings*>{
           &expected.AppMetricaSettings, &expected.FirebaseAnalyticsSettings, &expected.TenjinSettings}) {
    record->Register = true;
    record->CustomEvents = true;
  }
  expected.AppMetricaSettings.AdRevenue = true;
  expected.FirebaseAnalyticsSettings.AdRevenue = true;
  expected.TenjinSettings.AdRevenue = true;
  // Comparing the JSON of both objects covers their serialised fields in one go, and a failure
  // prints both texts.
  EXPECT_EQ(Extensions::JsonExtensions::ToJson(*shipped), Extensions::JsonExtensions::ToJson(expected));
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

}  // namespace
}  // namespace Kivo::Testing
