/*
 * Checks how RunSummary gathers the figures of a run and writes them as one line of JSON. Gather
 * combines three sources: the static counters of RunTally, the frame figures of the application,
 * and the progress held by the game's services. The progress is optional and stays empty without
 * the services or while their set-up is unfinished; the other figures do not depend on it. The
 * JSON tests need no application, since they fill a summary by hand and call ToJson.
 */
#include "game/cli/run_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads_analytics/analytics/analytics_service.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/services/statistics/statistics_service.h"
#include "game/tally/run_tally.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/costly_update.h"
#include "tests/common/journal_services.h"
#include "tests/game/services/support/game_services_fixture.h"

namespace App::Testing {
namespace {

using Cli::RunSummary;
using Scripts::Data::SkillId;
using Scripts::Progress::SkillData;
using Scripts::Tally::RunTally;
using ::testing::ElementsAre;
using ::testing::Pair;

SkillData Level(SkillId id, int level) {
  SkillData skill;
  skill.SkillId = id;
  skill.Level = level;
  return skill;
}

// RunTally's counters are static and outlive a test, so they are reset both before and after:
// counts left by other tests cannot leak in, and these cannot leak out. The two skills written
// here are the static data that the progress tests refer to.
class RunSummaryTest : public GameServicesFixture {
 protected:
  void SetUp() override {
    RunTally::Reset();
    WriteSkill("Skill1", R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "Price": 10, "BombPerSec": 1)");
    WriteSkill("Skill2",
               R"("$type": "BombPerZorbelStaticData", "SkillType": "BombPerZorbel", "Price": 15, "BombPerZorbel": 1)");
  }
  ~RunSummaryTest() override { RunTally::Reset(); }

  // The play time's service too, which the game's other services do not need.
  void StartWithStatistics(ProgressData stored) {
    // The three services are registered before StartServices, which starts them together with the
    // game's own from the stored progress.
    Container();
    Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    Register<Kivo::Services::Analytics::IAnalyticsService>(
        std::make_shared<Kivo::Services::Analytics::AnalyticsService>());
    // Injected with the others, it reads the stored play time in its own Init.
    Register<Scripts::Services::Statistics::IStatisticsService>(
        std::make_shared<Scripts::Services::Statistics::StatisticsService>());
    StartServices(std::move(stored));
  }
};

TEST_F(RunSummaryTest, GathersWhatTheNextSaveStoresWithTheRunsCountsAndFrames) {
  // Skill2 is stored ahead of Skill1, and the summary must keep that order. The counts 2, 3 and 1
  // differ so that a mix-up between kills, throws and purchases would show.
  StartWithStatistics({125, 12.5, {Level(SkillId::Skill2, 3), Level(SkillId::Skill1, 1)}});
  RunTally::CountKill();
  RunTally::CountKill();
  RunTally::CountThrow();
  RunTally::CountThrow();
  RunTally::CountThrow();
  RunTally::CountPurchase();
  auto* work = Engine::GameObject::Create("Work")->AddComponent<Engine::Testing::CostlyUpdate>();
  // Costs are given in seconds and reported in microseconds: 0.0001 becomes 100 for three frames,
  // 0.0025 becomes 2500 for the last. The worst frame is therefore 2500, and the average takes in
  // all four.
  work->Costs(FrameCostClock(), 0.0001);
  App().RunFrames(3);
  work->Costs(FrameCostClock(), 0.0025);
  App().RunFrame();

  const RunSummary summary = RunSummary::Gather();
  EXPECT_EQ(summary.Kills, 2);
  EXPECT_EQ(summary.Throws, 3);
  EXPECT_EQ(summary.Purchases, 1);
  // Asserted, not merely expected, because the next lines dereference it.
  ASSERT_TRUE(summary.Saved);
  EXPECT_EQ(summary.Saved->PlayTimeSec, 125);
  EXPECT_EQ(summary.Saved->Balance, 12.5);
  EXPECT_THAT(summary.Saved->Skills, ElementsAre(Pair("Skill2", 3), Pair("Skill1", 1)));
  EXPECT_EQ(summary.Frames, Engine::Time::GetFrameCount());
  EXPECT_EQ(summary.AdFrames, 0);
  EXPECT_EQ(summary.FrameCostWorstUs, 2500.0);
  EXPECT_EQ(summary.FrameCostAvgUs, 700.0) << "(3 * 100 + 2500) / 4 microseconds";
}

TEST_F(RunSummaryTest, WithoutTheGamesServicesThereIsNoProgressAndNothingComplains) {
  StartApplication();
  App().RunFrames(2);
  const RunSummary summary = RunSummary::Gather();
  EXPECT_FALSE(summary.Saved);
  EXPECT_EQ(summary.Frames, 2);
  EXPECT_TRUE(Captured().Lines(Engine::LogChannel::Error).empty());
}

TEST_F(RunSummaryTest, FramesUnderAFullScreenAdAreCountedApartFromTheGamesFrames) {
  StartApplication();
  App().RunFrames(4);
  // Frames run between the two calls count as ad frames only: 4 + 2 go to the game and 3 to the
  // ad, and neither total includes the other.
  App().OnScreenCovered(true);
  App().RunFrames(3);
  App().OnScreenCovered(false);
  App().RunFrames(2);
  const RunSummary summary = RunSummary::Gather();
  EXPECT_EQ(summary.Frames, 6);
  EXPECT_EQ(summary.AdFrames, 3);
}

// A run may end in any frame: here while a set-up step ahead of the game's services (the
// app services' dependency check, in the game) has not completed.
TEST_F(RunSummaryTest, BeforeTheSetUpHasEndedTheProgressIsLeftOutAndOnceItHasItIsThere) {
  // The journal is a local that the late service is built with, and locals go when the test body
  // ends, before the fixture is torn down. Hence the project is ended inside the body.
  Kivo::Testing::Journal journal;
  auto late = std::make_shared<Kivo::Testing::JournalService<Kivo::Testing::IFirstService>>("Late", journal);
  // A completion source without a result keeps this service's Init pending. Registered first, it
  // holds up the services that StartWithStatistics adds, until SetResult is called below.
  late->InitDone = std::make_shared<Engine::TaskCompletionSource<>>();
  Register<Kivo::Testing::IFirstService>(late);
  StartWithStatistics({125, 12.5, {Level(SkillId::Skill1, 1)}});
  RunTally::CountThrow();
  App().RunFrames(3);

  const RunSummary early = RunSummary::Gather();
  EXPECT_FALSE(early.Saved) << "nothing is saved before the set-up ends, so nothing is reported";
  EXPECT_EQ(early.Throws, 1);
  EXPECT_EQ(early.Frames, 3);

  late->InitDone->SetResult();
  // One frame after the result is set is enough for the rest of the set-up to finish and the
  // progress to appear.
  App().RunFrames(1);
  const RunSummary later = RunSummary::Gather();
  ASSERT_TRUE(later.Saved);
  EXPECT_EQ(later.Saved->PlayTimeSec, 125);
  EXPECT_EQ(later.Saved->Balance, 12.5);
  // Only Skill1 was stored. Skill2 is known from the static data alone and is reported at level 0,
  // not left out.
  EXPECT_THAT(later.Saved->Skills, ElementsAre(Pair("Skill1", 1), Pair("Skill2", 0)));
  EndProject();  // while the journal is there
}

// Fills in the figures but leaves Saved empty, so a test can add progress or check the line
// without it.
RunSummary Figures() {
  RunSummary summary;
  summary.Kills = 480;
  summary.Throws = 1900;
  summary.Purchases = 41;
  summary.Frames = 34800;
  summary.AdFrames = 1200;
  summary.FrameCostAvgUs = 61.2;
  summary.FrameCostWorstUs = 2300.4;
  return summary;
}

TEST(RunSummaryJsonTest, OneLineWithTheFiguresInTheirOrder) {
  RunSummary summary = Figures();
  // Skills are written in the order of the list, as an object keyed by name.
  summary.Saved = RunSummary::Progress{600, 1250.5, {{"Skill1", 9}, {"Skill2", 7}, {"Skill20", 0}}};
  EXPECT_EQ(summary.ToJson(), R"({"playTimeSec":600,"balance":1250.5,"kills":480,"throws":1900,"purchases":41,)"
                              R"("skills":{"Skill1":9,"Skill2":7,"Skill20":0},"frames":34800,"adFrames":1200,)"
                              R"("frameCostAvgUs":61.2,"frameCostWorstUs":2300.4})");
}

TEST(RunSummaryJsonTest, WithoutSavedProgressItsFiguresAreLeftOut) {
  // Play time, balance and skills are missing altogether, not written as null or zero, so a reader
  // can tell "no progress" from a balance of 0.
  EXPECT_EQ(Figures().ToJson(), R"({"kills":480,"throws":1900,"purchases":41,"frames":34800,"adFrames":1200,)"
                                R"("frameCostAvgUs":61.2,"frameCostWorstUs":2300.4})");
}

TEST(RunSummaryJsonTest, TheLargestBalanceAndNoSkillsStayValidJson) {
  RunSummary summary;
  // This is the largest finite double. JSON has no notation for infinity, so the number must
  // neither overflow nor lose digits on its way through text; parsing it back has to give exactly
  // the same value. An empty skill list must still be written as an object, not as null or an
  // array.
  summary.Saved = RunSummary::Progress{0, 1.7976931348623157e308, {}};
  const auto parsed = nlohmann::json::parse(summary.ToJson());
  EXPECT_EQ(parsed["balance"].get<double>(), 1.7976931348623157e308);
  EXPECT_TRUE(parsed["skills"].is_object());
  EXPECT_TRUE(parsed["skills"].empty());
}

}  // namespace
}  // namespace App::Testing
