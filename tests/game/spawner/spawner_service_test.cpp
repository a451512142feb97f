/*
 * Plays the game scene frame by frame and watches which enemies and players turn up in it. The
 * fixture turns the growth of the number of live enemies into a list of times, which the interval
 * tests compare with the cooldown of Skill5. Other tests look at where enemies are placed, at what
 * ends the stream, and at scenes or catalogues with something taken out. Records and scene files
 * are edited before StartGame, as the game reads them from there on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/enemies/enemy_controller.h"
#include "game/player/player_controller.h"
#include "game/spawner/enemy_spawn_point.h"
#include "game/spawner/i_spawner_service.h"
#include "tests/game/support/game_scene_fixture.h"
#include "tests/game/support/scene_file_edits.h"

namespace App::Testing {
namespace {

using Scripts::Data::SkillId;
using Scripts::Enemies::EnemyController;
using Scripts::Player::PlayerController;
using ::testing::HasSubstr;

class SpawnerServiceTest : public GameSceneFixture {
 protected:
  // The times at which enemies appear within the next `seconds`.
  std::vector<double> SpawnTimes(double seconds, const std::function<void(double)>& during = {}) {
    // Compares the number of live enemies after each frame with the number before it and notes a
    // time when it grew. Enemies already there at the call count as one entry at 0. Several
    // enemies in one frame give one entry, and times are only as fine as a frame.
    std::vector<double> times;
    const double start = Engine::Time::GetTimeAsDouble();
    std::size_t seen = Live<EnemyController>().size();
    if (seen > 0) times.push_back(0);
    while (Engine::Time::GetTimeAsDouble() - start < seconds) {
      App().RunFrame();
      const double now = Engine::Time::GetTimeAsDouble() - start;
      // Runs after the frame and before the count, so a change made here can affect the spawner
      // from the next frame on.
      if (during) during(now);
      const std::size_t count = Live<EnemyController>().size();
      if (count > seen) times.push_back(now);
      seen = count;
    }
    return times;
  }
};

TEST_F(SpawnerServiceTest, EnemiesComeOneSpawnIntervalApartTheFirstAtOnce) {
  SetSkillValue("Skill5", "ZorbelCooldown", 1.2f);
  StartGame({}, {.Player = false, .Hud = false});
  const auto times = SpawnTimes(3.0);
  // Enemies are due at 0, 1.2 and 2.4 seconds; the fourth would come at 3.6, after the watch has
  // ended.
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(times[0], 0);
  EXPECT_NEAR(times[1], 1.2, 1.0 / 60);
  // A wait ends on a frame, so it can run over by up to one frame. The tolerance therefore grows
  // by 1/60 with each wait.
  EXPECT_NEAR(times[2], 2.4, 2.0 / 60);
}

TEST_F(SpawnerServiceTest, AnUpgradeBoughtDuringAWaitShortensTheNextWaitNotTheCurrentOne) {
  // 1.2 s at level 0, 0.7 s at level 1.
  WriteSkill("Skill5", R"("$type": "ZorbelCooldownStaticData", "SkillType": "ZorbelCooldown", "Price": 1,
                          "StartValue": 1.2, "MinValue": 0.2, "DecayFactor": 0.5)");
  StartGame({}, {.Player = false, .Hud = false});
  bool bought = false;
  const auto times = SpawnTimes(2.2, [&](double now) {
    // Buys once, at about 0.5 seconds, in the middle of the first wait.
    if (bought || now < 0.5) return;
    for (const auto& skill : Skills().Skills()) {
      if (skill->SkillId() == SkillId::Skill5) skill->AddLevel();
    }
    bought = true;
  });
  ASSERT_EQ(times.size(), 3u);
  // The running wait keeps its 1.2 seconds; had it been shortened, the enemy would have come at
  // 0.7. The next wait takes the new length: 1.2 + 0.7 = 1.9.
  EXPECT_NEAR(times[1], 1.2, 1.0 / 60);
  EXPECT_NEAR(times[2], 1.9, 2.0 / 60);
}

TEST_F(SpawnerServiceTest, EnemiesSpawnedInARowAreScatteredAroundTheSpawnPoint) {
  // With no interval at least one enemy comes per frame, so 20 frames give the 20 asked for below.
  SetSkillValue("Skill5", "ZorbelCooldown", 0);
  StartGame({}, {.Player = false, .Hud = false});
  App().RunFrames(20);
  const auto enemies = Live<EnemyController>();
  ASSERT_GE(enemies.size(), 20u);
  // Walking moves them along x only: their heights are where they were placed.
  const float spawnY =
      Engine::FindFirstObjectByType<Scripts::Services::Spawner::EnemySpawnPoint>()->GetTransform().GetPosition().y;
  std::set<float> heights;
  for (const EnemyController* enemy : enemies) {
    const Engine::Vector3 position = enemy->GetTransform().GetPosition();
    EXPECT_NEAR(position.y, spawnY, 1.0f);
    EXPECT_EQ(position.z, 0);
    heights.insert(position.y);
  }
  // A set drops equal values, so matching sizes mean that no two enemies share a height.
  EXPECT_EQ(heights.size(), enemies.size());
}

TEST_F(SpawnerServiceTest, TheStreamStopsWithTheSceneServicesThoughTheRoutineRunnerLivesOn) {
  SetSkillValue("Skill5", "ZorbelCooldown", 0.25f);
  StartGame({}, {.Player = false, .Hud = false});
  App().Advance(1);
  const std::size_t spawned = Live<EnemyController>().size();
  // At 0, 0.25, 0.5 and 0.75 seconds, at the least.
  ASSERT_GE(spawned, 4u);
  // Takes down the scene's services while the scene and its enemies stay, so the count has to
  // stand still. A stream still running would add about eight enemies in the two seconds that
  // follow.
  Container().DestroyFromBehaviour(Kivo::Services::ServiceType::Scene);
  App().Advance(2);
  EXPECT_EQ(Live<EnemyController>().size(), spawned);
}

TEST_F(SpawnerServiceTest, AStreamWhoseSceneIsGoneSpawnsNothingMore) {
  StartGame({}, {.Player = false, .Hud = false});
  // A scene without objects: an enemy found in it later could only come from the stream of the
  // scene before.
  WriteResource("Scenes/Elsewhere.json", R"({"$type": "Scene", "objects": []})");
  ASSERT_TRUE(Engine::SceneManager::LoadScene("Elsewhere"));
  App().Advance(3);
  EXPECT_TRUE(Live<EnemyController>().empty());
}

// One thing to take away and what has to follow. A case fills either SceneObject or Record and
// leaves the other null.
struct MissingCase {
  const char* Name;
  const char* SceneObject;  // left out of the scene, or nullptr
  const char* Record;       // removed from the catalogues, or nullptr
  const char* Line;
  // What still has to appear: a failed player spawn must not hold back the enemies, nor the other
  // way round.
  bool Player;
  bool Enemies;
};

class SpawnerMissingTest : public SpawnerServiceTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SpawnerMissingTest, WhatIsMissingIsReportedAndTheRestOfTheScenePlays) {
  const MissingCase& test = GetParam();
  // Both removals come before StartGame, which reads the edited scene and catalogues.
  if (test.SceneObject != nullptr) RemoveSceneObject(ResourcesRoot() / "Scenes/Game.json", test.SceneObject);
  if (test.Record != nullptr) std::filesystem::remove(ResourcesRoot() / test.Record);
  StartGame();
  App().Advance(0.5);
  EXPECT_EQ(Live<PlayerController>().size(), test.Player ? 1u : 0u);
  EXPECT_EQ(Live<EnemyController>().empty(), !test.Enemies);
  EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr(test.Line)));
  // Plays on for a second after the checks, so that later frames also run with the part missing.
  App().Advance(1.0);
}

// The case's name becomes part of the test's name, so it is kept to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Missing, SpawnerMissingTest,
    ::testing::Values(MissingCase{"PlayerSpawnPoint", "PlayerSpawnPoint", nullptr,
                                  "No 'PlayerSpawnPoint' in the scene: the player is not spawned", false, true},
                      MissingCase{"EnemySpawnPoint", "EnemySpawnPoint", nullptr,
                                  "No 'EnemySpawnPoint' in the scene: no enemies are spawned", true, false},
                      MissingCase{"PlayerRecord", nullptr, "Services/PlayerStaticData/Varnokel.json",
                                  "Not found static data by 'Varnokel'", false, true},
                      MissingCase{"EnemyRecord", nullptr, "Services/EnemyStaticData/ZorbelZorbla.json",
                                  "Not found static data by 'ZorbelZorbla'", true, false}),
    [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace App::Testing
