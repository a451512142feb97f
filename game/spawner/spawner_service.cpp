/*
 * Places the player once and enemies without end, each as a template copy made by the factory at a
 * spawn point found in Init. Inject fetches the services, Init reads the settings and looks up
 * both points, and the two spawn calls rely on these. StartSpawnEnemy hands a coroutine to the
 * runner, which carries the enemy stream until Destroy stops it. A copy becomes a working
 * character only when its controller is constructed.
 */
#include "game/spawner/spawner_service.h"

#include <string>

#include "engine/core/enum.h"
#include "engine/scene/instantiate.h"
#include "game/enemies/enemy_controller.h"
#include "game/player/player_controller.h"
#include "game/spawner/enemy_spawn_point.h"
#include "game/spawner/player_spawn_point.h"
#include "game/static_data/static_data_extensions.h"

namespace App::Scripts::Services::Spawner {

namespace {

template <class TPoint>
Engine::Transform* FindSpawnPoint() {
  // Takes the first point of the type that the search finds, so a scene should hold one of each
  // kind, present before Init runs.
  auto* point = Engine::FindFirstObjectByType<TPoint>();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

std::string MissingController(std::string_view record, std::string_view controller) {
  return "The template of '" + std::string(record) + "' has no '" + std::string(controller) + "'";
}

}  // namespace

void SpawnerService::Inject() {
  _staticData = GetService<StaticData::IStaticDataService>();
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
  _coroutineRunner = GetService<Kivo::Services::CoroutineRunner::ICoroutineRunnerService>();
  _skills = GetService<Skills::ISkillsService>();
}

void SpawnerService::Init() {
  if (_staticData) _settings = _staticData->SpawnerSettings();
  _playerSpawnPoint = FindSpawnPoint<PlayerSpawnPoint>();
  _enemySpawnPoint = FindSpawnPoint<EnemySpawnPoint>();
  if (!_playerSpawnPoint) Error("No 'PlayerSpawnPoint' in the scene: the player is not spawned", true);
  if (!_enemySpawnPoint) Error("No 'EnemySpawnPoint' in the scene: no enemies are spawned", true);
}

void SpawnerService::SpawnPlayer() {
  Engine::Transform* spawnPoint = _playerSpawnPoint.Get();
  // A point missing from the start was already reported by Init, so this return stays silent.
  if (spawnPoint == nullptr || !_factory) return;
  const Data::PlayerId id = _settings ? _settings->PlayerId : Data::PlayerId::None;
  const auto record = StaticData::StaticDataExtensions::GetStaticData(id);
  if (!record) return;
  Engine::GameObject* copy = _factory->Instantiate(record->PlayerTemplate, *spawnPoint);
  if (copy == nullptr) return;
  auto* player = copy->GetComponent<Player::PlayerController>();
  if (player == nullptr) {
    Error(MissingController(Engine::ToString(id), "PlayerController"), true);
    return;
  }
  // Runs after the controller check, so the debug line below appears only for a player that was
  // fully set up.
  player->Construct();
  if (IsDebug()) Debug("Player spawned '" + Engine::ToString(record->PlayerId) + "'", true);
}

// Meant to be called once per scene: one handle is kept, and Destroy stops only the coroutine it
// names.
void SpawnerService::StartSpawnEnemy() {
  if (!_enemySpawnPoint || !_coroutineRunner) return;
  const Data::EnemyId id = _settings ? _settings->EnemyId : Data::EnemyId::None;
  // Records never change after loading, so one lookup serves the whole stream, and a
  // missing record is reported once rather than at every spawn.
  auto record = StaticData::StaticDataExtensions::GetStaticData(id);
  if (!record) return;
  _spawnEnemyLoopCoroutine = _coroutineRunner->StartCoroutine(SpawnEnemyLoop(std::move(record)));
}

// The record is taken by value, so the coroutine's own frame shares ownership and keeps it alive
// across the waits. The loop has no exit of its own.
Engine::Routine SpawnerService::SpawnEnemyLoop(std::shared_ptr<const StaticData::EnemyStaticData> record) {
  while (true) {
    SpawnEnemy(*record);
    // Read after each spawn: if the cooldown drops from 2 to 1.5 during a wait, that wait still
    // lasts 2 seconds and the next one 1.5.
    const double cooldown = _skills ? _skills->ZorbelCooldown() : 0.0;
    co_await Engine::WaitForSeconds(static_cast<float>(cooldown));
  }
}

void SpawnerService::SpawnEnemy(const StaticData::EnemyStaticData& record) {
  // Resolved again at each spawn because the point may vanish between two; the spawn is then
  // skipped while the loop keeps running.
  Engine::Transform* spawnPoint = _enemySpawnPoint.Get();
  if (spawnPoint == nullptr || !_factory) return;
  Engine::GameObject* copy = _factory->Instantiate(record.EnemyTemplate, *spawnPoint);
  if (copy == nullptr) return;
  auto* enemy = copy->GetComponent<Enemies::EnemyController>();
  if (enemy == nullptr) {
    Error(MissingController(Engine::ToString(record.EnemyId), "EnemyController"), true);
    // The loop comes back here after every cooldown, so copies left without a controller would
    // pile up in the scene.
    Engine::Destroy(*copy);
    return;
  }
  enemy->Construct(record);
  if (IsDebug()) Debug("Enemy spawned '" + Engine::ToString(record.EnemyId) + "'", true);
}

// The loop reads this service's members each time it resumes, so it has to be stopped before the
// service goes away.
void SpawnerService::Destroy() {
  if (_coroutineRunner && _spawnEnemyLoopCoroutine) _coroutineRunner->StopCoroutine(_spawnEnemyLoopCoroutine);
  _spawnEnemyLoopCoroutine = {};
}

}  // namespace App::Scripts::Services::Spawner
