#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/transform.h"
#include "framework/coroutine_runner/i_coroutine_runner_service.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/service_base.h"
#include "game/services/skills/i_skills_service.h"
#include "game/spawner/i_spawner_service.h"
#include "game/static_data/i_static_data_service.h"

namespace App::Scripts::Services::Spawner {

// A scene service of the game scene. It finds the scene's spawn points in Init; a
// missing spawn point, player record or enemy record is reported with an error line and
// leaves that part of the scene empty, while the rest of it plays on.
class SpawnerService final : public Kivo::Services::ServiceBase, public ISpawnerService {
 public:
  void Inject() override;
  void SpawnPlayer() override;
  void StartSpawnEnemy() override;
  void Destroy() override;

 protected:
  void Init() override;

 private:
  Engine::Routine SpawnEnemyLoop(std::shared_ptr<const StaticData::EnemyStaticData> record);
  void SpawnEnemy(const StaticData::EnemyStaticData& record);
  bool IsDebug() const { return _settings && _settings->Debug; }

  StaticData::SettingsRecord<StaticData::SpawnerSettings> _settings;
  std::shared_ptr<StaticData::IStaticDataService> _staticData;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  std::shared_ptr<Kivo::Services::CoroutineRunner::ICoroutineRunnerService> _coroutineRunner;
  std::shared_ptr<Skills::ISkillsService> _skills;
  // Weak: the scene may take its spawn points away before the stream is stopped.
  Engine::Ref<Engine::Transform> _playerSpawnPoint;
  Engine::Ref<Engine::Transform> _enemySpawnPoint;
  Engine::Coroutine _spawnEnemyLoopCoroutine;
};

}  // namespace App::Scripts::Services::Spawner
