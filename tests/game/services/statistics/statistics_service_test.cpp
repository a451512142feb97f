/*
 * Checks that the statistics service counts play time in whole seconds, reports full minutes to
 * analytics and reports each new-player step once. Starting registers the services over an
 * in-memory progress record, sets the project up and attaches a recording provider that gathers
 * the events as text. Game time moves on by running application frames, each followed by a tick of
 * the service. The count is read through a save, so the tests see the value that would be stored.
 */
#include "game/services/statistics/statistics_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics_service.h"
#include "engine/time/time.h"
#include "game/static_data/static_data_service.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"
#include "tests/common/recording_analytics_provider.h"
#include "tests/game/services/support/recording_progress_service.h"

namespace App::Testing {
namespace {

using Kivo::Services::Analytics::AnalyticsService;
using Kivo::Services::Analytics::FirebaseAnalyticsProviderSettings;
using Kivo::Services::Analytics::IAnalyticsService;
using Kivo::Testing::RecordingAnalyticsProvider;
using Scripts::Data::NewPlayerStep;
using Scripts::Progress::ProgressData;
using Scripts::Services::Statistics::IStatisticsService;
using Scripts::Services::Statistics::StatisticsService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StatisticsServiceTest : public Kivo::Testing::ProjectScopeFixture {
 protected:
  void SetUp() override {
    CopyProjectResources("Kivo");
    // Debug output is needed for the log lines that some tests look for.
    WriteResource("Services/StatisticsSettings.json", R"({"Debug": true})");
  }

  void Start(std::int64_t playTimeSec) {
    Container();  // the services load their settings from the running application
    Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    auto analytics = Register<IAnalyticsService>(std::make_shared<AnalyticsService>());
    progress = Register<Kivo::Services::SaveLoad::ISaveLoadService<ProgressData>>(
        std::make_shared<RecordingProgressService>(ProgressData{playTimeSec, 0, {}}));
    Register<Scripts::Services::StaticData::IStaticDataService>(
        std::make_shared<Scripts::Services::StaticData::StaticDataService>());
    statistics = Register<IStatisticsService>(std::make_shared<StatisticsService>());
    // Set-up follows the last registration, so that it covers all of the services above.
    SetUpProject();
    providerSettings.CustomEvents = true;
    provider = std::make_unique<RecordingAnalyticsProvider>(*analytics, providerSettings);
  }

  // Frames of game time, each with one physics-step tick of the service.
  void Play(double seconds) {
    // The limit is relative to the current game time, so successive calls add up. Any positive
    // duration runs at least one frame.
    const double until = Engine::Time::GetTimeAsDouble() + seconds;
    while (Engine::Time::GetTimeAsDouble() < until) {
      App().RunFrame();
      statistics->FixedTick();
    }
  }
  // Plays frame by frame until the count reaches `playTimeSec`.
  void PlayUntil(std::int64_t playTimeSec) {
    // The short step plays about a frame at a time, so the count is checked before it can run far
    // past the target. The frame limit ends the test with a failure if the count stands still.
    for (int frame = 0; frame < 100'000 && SavedPlayTime() < playTimeSec; ++frame) Play(0.001);
    ASSERT_EQ(SavedPlayTime(), playTimeSec);
  }
  std::int64_t SavedPlayTime() {
    // The stored record changes on a save, so one is made before each read.
    progress->SaveProgress(Kivo::Services::SaveLoad::SaveType::Manual);
    return progress->Stored.PlayTimeSec;
  }

  std::shared_ptr<RecordingProgressService> progress;
  std::shared_ptr<StatisticsService> statistics;
  FirebaseAnalyticsProviderSettings providerSettings;
  std::unique_ptr<RecordingAnalyticsProvider> provider;
};

TEST_F(StatisticsServiceTest, TheFirstSecondCountsAtTheFirstTickAndEveryFullMinuteIsReported) {
  Start(0);
  Play(0.01);
  // The first tick counts a second at once, though just 0.01 s were played; half a second later
  // the count is still 1.
  EXPECT_EQ(SavedPlayTime(), 1);
  EXPECT_TRUE(Captured().Contains("Update '_playTimeSec' 1"));
  Play(0.5);
  EXPECT_EQ(SavedPlayTime(), 1);
  PlayUntil(59);
  // At 59 seconds no minute is full. The 60th second sends 1, and the 120th sends 2.
  EXPECT_THAT(provider->Received, IsEmpty());
  PlayUntil(60);
  EXPECT_THAT(provider->Received, ElementsAre(R"(PlayTimeData {"PlayTime":1})"));
  PlayUntil(119);
  EXPECT_THAT(provider->Received, ElementsAre(R"(PlayTimeData {"PlayTime":1})"));
  PlayUntil(120);
  EXPECT_THAT(provider->Received, ElementsAre(R"(PlayTimeData {"PlayTime":1})", R"(PlayTimeData {"PlayTime":2})"));
}

TEST_F(StatisticsServiceTest, CountingGoesOnFromTheSavedPlayTime) {
  Start(119);
  Play(0.01);
  // The first tick takes 119 to 120, which completes the second minute straight away.
  EXPECT_EQ(SavedPlayTime(), 120);
  EXPECT_THAT(provider->Received, ElementsAre(R"(PlayTimeData {"PlayTime":2})"));
}

TEST_F(StatisticsServiceTest, TheLargestPlayTimeStaysThereInsteadOfOverflowing) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  Start(kLargest);
  // Long enough for more than one count, each of which would overflow without the stop at the
  // largest value.
  Play(2.5);
  EXPECT_EQ(SavedPlayTime(), kLargest);
}

TEST_F(StatisticsServiceTest, ANewPlayerStepIsReportedOnlyTheFirstTimeOnThisDevice) {
  Start(0);
  statistics->NewPlayerStep(NewPlayerStep::Step_1);
  statistics->NewPlayerStep(NewPlayerStep::Step_1);
  statistics->NewPlayerStep(NewPlayerStep::Step_2);
  EXPECT_THAT(provider->Received,
              ElementsAre(R"(NewPlayerData {"Step":"Step_1"})", R"(NewPlayerData {"Step":"Step_2"})"));
  EXPECT_TRUE(Captured().Contains("Player step 'Step_1'"));
  // The provider was built over this run's analytics service, so it is released before the
  // restart.
  provider.reset();
  Restart();
  // The progress record starts afresh here, so the memory of the step has to come from somewhere
  // that outlives it.
  Start(0);
  statistics->NewPlayerStep(NewPlayerStep::Step_1);
  EXPECT_THAT(provider->Received, IsEmpty());
}

}  // namespace
}  // namespace App::Testing
