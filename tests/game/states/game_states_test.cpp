#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/backends.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/bootstrap/scene_behaviour_base.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/factory/factory_service.h"
#include "framework/scene_loader/scene_loader_service.h"
#include "framework/services/service_lookup.h"
#include "framework/state_machine/state_machine_service.h"
#include "game/services/spawner/i_spawner_service.h"
#include "game/states/game_state.h"
#include "game/states/load_state.h"
#include "game/states/menu_state.h"
#include "game/states/reset_game_state.h"
#include "game/ui/ui_service.h"
#include "tests/game/services/support/game_services_fixture.h"

namespace App::Testing {
namespace {

using Kivo::Services::SaveLoad::SaveType;
using Kivo::Services::StateMachine::IStateMachineService;
using Scripts::Data::SkillId;
using Scripts::Progress::SkillData;
using Scripts::States::GameState;
using Scripts::States::LoadState;
using Scripts::States::MenuState;
using Scripts::States::ResetGameState;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the game scene's spawner was asked, by every spawner of the test.
std::vector<std::string> g_spawnerCalls;

class RecordingSpawnerService final : public Kivo::Services::ServiceBase,
                                      public Scripts::Services::Spawner::ISpawnerService {
 public:
  void SpawnPlayer() override { g_spawnerCalls.push_back("SpawnPlayer"); }
  void StartSpawnEnemy() override { g_spawnerCalls.push_back("StartSpawnEnemy"); }
  void Destroy() override { g_spawnerCalls.push_back("Destroy"); }
};

// The test's game scene bootstrap.
class RecordingSpawnerBehaviour final : public Kivo::Bootstrap::SceneBehaviourBase {
 protected:
  void RegisterGameServices() override {
    RegisterService<Scripts::Services::Spawner::ISpawnerService>(std::make_shared<RecordingSpawnerService>());
  }
};

ENGINE_COMPONENT(RecordingSpawnerBehaviour)

// The game's states over its project services, with a game scene whose bootstrap
// registers a recording spawner, and a HUD window.
class GameStatesTest : public GameServicesFixture {
 protected:
  GameStatesTest() {
    for (const char* folder : {"Kivo", "Services", "Prefabs", "Sprites", "Sounds"}) CopyProjectResources(folder);
    WriteResource("KivoSettings.json", R"({"Debug": false})");
    WriteResource(
        "Services/WindowStaticData/GameHUD.json",
        R"({"$type": "WindowStaticData", "WindowId": "GameHUD", "Template": "Prefabs/UI/Windows/InfoWindow"})");
    WriteResource("Scenes/Game.json", R"({"$type": "Scene", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}]},
      {"name": "GameContext", "components": [{"$type": "RecordingSpawnerBehaviour"}]}]})");
    WriteResource("Scenes/Menu.json", R"({"$type": "Scene", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
    g_spawnerCalls.clear();
  }

  // The services as the game registers them, then the four states; enters LoadState.
  void StartGame(ProgressData stored = {}) {
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    Engine::GameObject* host = Engine::GameObject::Create("ProjectContext");
    Engine::DontDestroyOnLoad(*host);
    Register<Kivo::Services::CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<Kivo::Services::CoroutineRunner::CoroutineRunnerService>(host->GetTransform()));
    Register<Kivo::Services::Factory::IFactoryService>(std::make_shared<Kivo::Services::Factory::FactoryService>());
    Register<Kivo::Services::SceneLoader::ISceneLoaderService>(
        std::make_shared<Kivo::Services::SceneLoader::SceneLoaderService>());
    stateMachine =
        Register<IStateMachineService>(std::make_shared<Kivo::Services::StateMachine::StateMachineService>());
    Register<Scripts::Services::UI::IUIService>(std::make_shared<Scripts::Services::UI::UIService>());
    StartServices(std::move(stored));
    stateMachine->AddState(typeid(LoadState), std::make_shared<LoadState>());
    stateMachine->AddState(typeid(MenuState), std::make_shared<MenuState>());
    stateMachine->AddState(typeid(GameState), std::make_shared<GameState>());
    stateMachine->AddState(typeid(ResetGameState), std::make_shared<ResetGameState>());
    stateMachine->Enter<LoadState>();
  }

  Engine::GameObject* Curtain() { return Find("LoadingCurtain"); }
  // A root object of the loaded scenes by name.
  Engine::GameObject* Find(std::string_view name) {
    auto& world = App().GetWorld();
    for (const auto& scene : world.Scenes()) {
      for (Engine::GameObject* root : world.GetRootObjects(*scene)) {
        if (root->GetName() == name && !root->IsBeingDestroyed()) return root;
      }
    }
    return nullptr;
  }
  bool CurtainShown() {
    auto* curtain = Curtain();
    return curtain != nullptr && curtain->IsActiveSelf();
  }

  std::shared_ptr<IStateMachineService> stateMachine;
};

TEST_F(GameStatesTest, TheStartLoadsTheGameSceneBehindTheCurtainThenSpawnsOpensTheHUDAndLiftsTheCurtain) {
  StartGame();
  EXPECT_TRUE(CurtainShown());
  App().Advance(2);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Game");
  EXPECT_THAT(g_spawnerCalls, ElementsAre("SpawnPlayer", "StartSpawnEnemy"));
  ASSERT_NE(Find("UICanvas"), nullptr);
  EXPECT_NE(Find("UICanvas")->GetTransform().Find("InfoWindow"), nullptr);
  EXPECT_FALSE(CurtainShown());
}

TEST_F(GameStatesTest, AResetWipesBalanceAndLevelsKeepsPlayTimeStoresThatThenReloadsTheGameScene) {
  ProgressData stored;
  stored.PlayTimeSec = 600;
  stored.Bomb = 250;
  stored.Skills = {{SkillId::Skill1, 3}, {SkillId::Skill2, 5}};
  StartGame(stored);
  App().Advance(2);
  g_spawnerCalls.clear();

  stateMachine->Enter<ResetGameState>();
  EXPECT_TRUE(CurtainShown());
  // Stored before the game scene starts to load again.
  EXPECT_THAT(Progress().Saves, ElementsAre(SaveType::Manual));
  EXPECT_EQ(Progress().Stored.PlayTimeSec, 600);
  EXPECT_EQ(Progress().Stored.Bomb, 0);
  EXPECT_THAT(Progress().Stored.Skills, ElementsAre(SkillData{SkillId::Skill1, 0}, SkillData{SkillId::Skill2, 0}));
  EXPECT_THAT(g_spawnerCalls, testing::IsEmpty());

  App().Advance(2);
  EXPECT_THAT(g_spawnerCalls, ElementsAre("Destroy", "SpawnPlayer", "StartSpawnEnemy"));
  EXPECT_EQ(Currency().Bomb(), 0);
  EXPECT_FALSE(CurtainShown());
}

TEST_F(GameStatesTest, TheMenuStateOpensTheMenuWindowInItsScene) {
  StartGame();
  App().Advance(2);
  stateMachine->Enter<MenuState, std::string>("Menu");
  App().Advance(2);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Menu");
  ASSERT_NE(Find("UICanvas"), nullptr);
  EXPECT_NE(Find("UICanvas")->GetTransform().Find("MenuWindow"), nullptr);
  EXPECT_FALSE(CurtainShown());
}

TEST_F(GameStatesTest, ASceneThatCannotBeLoadedLeavesTheCurtainUp) {
  StartGame();
  App().Advance(2);
  stateMachine->Enter<GameState, std::string>("Nowhere");
  App().Advance(2);
  EXPECT_TRUE(CurtainShown());
  EXPECT_THAT(Errors(), Contains(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace App::Testing
