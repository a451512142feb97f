/*
 * Walks the game's state machine through its four states and checks what each leaves behind: the
 * active scene, the curtain, the open windows, the stored progress and the calls made to the
 * spawner. StartGame registers the services and states and enters LoadState; the scene loads while
 * the test advances time, so what is checked straight after Enter is the state before loading. The
 * spawner is replaced by one that writes its calls to a global list, since each load of the game
 * scene makes a new one. The order of that list shows when an old scene was taken down and a new
 * one started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "composition/bootstrap/scene_behaviour_base.h"
#include "device/localization/localization_service.h"
#include "engine/backends/backends.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "framework/scene_loader/scene_loader_service.h"
#include "framework/services/service_lookup.h"
#include "game/spawner/i_spawner_service.h"
#include "game/states/game_state.h"
#include "game/states/load_state.h"
#include "game/states/menu_state.h"
#include "game/states/reset_game_state.h"
#include "game/ui/windows/confirmation_window.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/translations/localization_extensions.h"
#include "tests/game/services/support/game_services_fixture.h"
#include "tests/game/support/shipped_skills.h"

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

// Writes to the global list and not to a member, because a reload destroys this object and makes
// another, and the tests compare the calls of both in one sequence.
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

// The scene files below name this class in "$type"; registering it lets the scene loader create it
// by that name.
ENGINE_COMPONENT(RecordingSpawnerBehaviour)

// The game's states over its project services, with a game scene whose bootstrap
// registers a recording spawner, and a HUD window.
class GameStatesTest : public GameServicesFixture {
 protected:
  GameStatesTest() {
    for (const char* folder : {"Kivo", "Services", "Prefabs", "Sprites", "Sounds", "Translations"})
      CopyProjectResources(folder);
    WriteResource("KivoSettings.json", R"({"Debug": false})");
    // Written after Services is copied, so it takes the place of a shipped record at the same
    // path. The HUD's template becomes InfoWindow, which is why the tests look for an object of
    // that name when they expect the HUD.
    WriteResource(
        "Services/WindowStaticData/GameHUD.json",
        R"({"$type": "WindowStaticData", "WindowId": "GameHUD", "Template": "Prefabs/UI/Windows/InfoWindow"})");
    WriteResource("Scenes/Game.json", R"({"$type": "Scene", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}]},
      {"name": "GameContext", "components": [{"$type": "RecordingSpawnerBehaviour"}]}]})");
    // No bootstrap here, so the menu scene registers no spawner and adds nothing to the list of
    // calls.
    WriteResource("Scenes/Menu.json", R"({"$type": "Scene", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}]}]})");
    // The list is global and outlives a test; without this it would begin with the calls of the
    // test before.
    g_spawnerCalls.clear();
  }

  // The services as the game registers them, then the four states; enters LoadState.
  void StartGame(ProgressData stored = {}) {
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    Engine::GameObject* host = Engine::GameObject::Create("ProjectContext");
    // The coroutine runner is built on this object's transform. It has to outlive scene changes,
    // or a load would take down the object that runs the routines.
    Engine::DontDestroyOnLoad(*host);
    Register<Kivo::Services::CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<Kivo::Services::CoroutineRunner::CoroutineRunnerService>(host->GetTransform()));
    Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    Register<Kivo::Services::Localization::ILocalizationService>(
        std::make_shared<Kivo::Services::Localization::LocalizationService>());
    Register<Kivo::Services::SceneLoader::ISceneLoaderService>(
        std::make_shared<Kivo::Services::SceneLoader::SceneLoaderService>());
    StartServices(std::move(stored));
    // Null until here, so the tests use it only after StartGame.
    stateMachine = &StateMachine();
    // Enter finds a state by its type, so all four are added before the first is entered.
    stateMachine->AddState(typeid(LoadState), std::make_shared<LoadState>());
    stateMachine->AddState(typeid(MenuState), std::make_shared<MenuState>());
    stateMachine->AddState(typeid(GameState), std::make_shared<GameState>());
    stateMachine->AddState(typeid(ResetGameState), std::make_shared<ResetGameState>());
    // Only begins the load. The caller has to advance time before the game scene, its HUD and its
    // spawner are there.
    stateMachine->Enter<LoadState>();
  }

  Engine::GameObject* Curtain() { return Find("LoadingCurtain"); }
  // A root object of the loaded scenes by name.
  Engine::GameObject* Find(std::string_view name) {
    auto& world = App().GetWorld();
    for (const auto& scene : world.Scenes()) {
      for (Engine::GameObject* root : world.GetRootObjects(*scene)) {
        // An object marked for destruction can still be in the world until the frame ends; it
        // counts as gone.
        if (root->GetName() == name && !root->IsBeingDestroyed()) return root;
      }
    }
    return nullptr;
  }
  // The reset skill, bought as the shop buys it.
  Scripts::Services::Skills::ISkill& BuyResetSkill() {
    const auto& skills = Skills().Skills();
    const auto reset = std::find_if(skills.begin(), skills.end(),
                                    [](const auto& skill) { return skill->SkillId() == SkillId::Skill20; });
    EXPECT_NE(reset, skills.end());
    // Paid before the level is added, since the price rises with the level: afterwards GetPrice
    // would give 130000 instead of 100000.
    EXPECT_TRUE(Currency().SubBomb((*reset)->GetPrice()));
    (*reset)->AddLevel();
    return **reset;
  }
  // Null when there is no canvas or no such window on it, which the tests read as the window being
  // closed.
  Scripts::UI::ConfirmationWindow* Confirmation() {
    auto* canvas = Find("UICanvas");
    auto* window = canvas != nullptr ? canvas->GetTransform().Find("ConfirmationWindow") : nullptr;
    return window != nullptr ? window->GetGameObject().GetComponent<Scripts::UI::ConfirmationWindow>() : nullptr;
  }
  std::string TextAt(std::string_view path) {
    auto* found = Find("UICanvas")->GetTransform().Find(path);
    auto* text = found != nullptr ? found->GetGameObject().GetComponent<Engine::Text>() : nullptr;
    // A missing object or text gives a marker and not a crash, so the failed comparison shows
    // which text was absent. The canvas itself has to exist.
    return text != nullptr ? text->GetText() : "<none>";
  }
  bool CurtainShown() {
    auto* curtain = Curtain();
    // A curtain that does not exist and one that is switched off both count as lifted.
    return curtain != nullptr && curtain->IsActiveSelf();
  }

  IStateMachineService* stateMachine = nullptr;
};

TEST_F(GameStatesTest, TheStartLoadsTheGameSceneBehindTheCurtainThenSpawnsOpensTheHUDAndLiftsTheCurtain) {
  StartGame();
  // Checked before a frame runs: the curtain has to be up from the moment the state is entered.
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
  // Only two skills are named, to see that the save after the reset lists the others too.
  stored.Skills = {{SkillId::Skill1, 3}, {SkillId::Skill2, 5}};
  StartGame(stored);
  App().Advance(2);
  // Drops the calls of the first start, so that the list below begins with the reset.
  g_spawnerCalls.clear();

  stateMachine->Enter<ResetGameState>();
  EXPECT_TRUE(CurtainShown());
  // Stored before the game scene starts to load again.
  EXPECT_THAT(Progress().Saves, ElementsAre(SaveType::Manual));
  EXPECT_EQ(Progress().Stored.PlayTimeSec, 600);
  EXPECT_EQ(Progress().Stored.Bomb, 0);
  // With the shipped skills that the stored progress did not name.
  std::vector<SkillData> everyShippedAtZero;
  for (const SkillId id : ShippedSkills()) everyShippedAtZero.push_back({id, 0});
  // The comparison covers the order as well as the levels: the record lists the skills as
  // ShippedSkills does.
  EXPECT_EQ(Progress().Stored.Skills, everyShippedAtZero);
  // No frame has run since Enter, so the old scene still stands and its spawner has not been
  // destroyed.
  EXPECT_THAT(g_spawnerCalls, testing::IsEmpty());

  App().Advance(2);
  // The old scene's spawner goes first, then the new scene's one is asked for the player and the
  // enemies.
  EXPECT_THAT(g_spawnerCalls, ElementsAre("Destroy", "SpawnPlayer", "StartSpawnEnemy"));
  EXPECT_EQ(Currency().Bomb(), 0);
  EXPECT_FALSE(CurtainShown());
}

TEST_F(GameStatesTest, BuyingTheResetSkillAsksFirstAndCancellingKeepsThePurchase) {
  ProgressData stored;
  // Enough for the reset skill at 100000, with 900000 left to tell a kept purchase from a wiped
  // balance.
  stored.Bomb = 1e6;
  StartGame(stored);
  App().Advance(2);
  const double price = 100000;  // the shipped catalogue's price at level 0
  Scripts::Services::Skills::ISkill& reset = BuyResetSkill();
  // The window is there as soon as the level is added, with no frame in between.
  ASSERT_NE(Confirmation(), nullptr);
  // The texts are the translations of their keys in the device's language.
  const struct {
    const char* path;
    const char* key;
  } texts[] = {
      {"ConfirmationWindow/Panel/Description", "Skill20Confirmation"},
      {"ConfirmationWindow/Panel/Confirm/Caption", "PlayAgain"},
      {"ConfirmationWindow/Panel/Cancel/Caption", "ContinuePlaying"},
  };
  for (const auto& text : texts) {
    const std::string translation = Kivo::Extensions::LocalizationExtensions::ToLocalization(text.key);
    // A key without a translation comes back in quotes. Without this check the next one would also
    // pass when both sides are the quoted key.
    EXPECT_NE(translation, std::string("'") + text.key + "'");
    EXPECT_EQ(TextAt(text.path), translation) << text.key;
  }

  Confirmation()->Cancel();
  // Confirmation does not skip a window that is being destroyed, so frames have to pass before it
  // is truly gone.
  App().RunFrames(2);
  EXPECT_EQ(Confirmation(), nullptr);
  // 1000000 - 100000 = 900000. Cancelling declines the reset but gives no bombs back: the level
  // stays at 1 and the next price is 130000.
  EXPECT_EQ(Currency().Bomb(), 1e6 - price);
  EXPECT_EQ(reset.Level(), 1);
  EXPECT_DOUBLE_EQ(reset.GetPrice(), 1.3 * price);
  // Neither a save nor a second round of spawner calls: cancelling does not enter the reset.
  EXPECT_THAT(Progress().Saves, testing::IsEmpty());
  EXPECT_THAT(g_spawnerCalls, ElementsAre("SpawnPlayer", "StartSpawnEnemy"));
}

TEST_F(GameStatesTest, ConfirmingTheResetStartsTheGameOverFromZero) {
  ProgressData stored;
  stored.Bomb = 1e6;
  stored.PlayTimeSec = 42;
  StartGame(stored);
  App().Advance(2);
  BuyResetSkill();
  ASSERT_NE(Confirmation(), nullptr);
  Confirmation()->Confirm();
  // No frame runs between Confirm and this line, so the reset and its save happen within the call.
  EXPECT_THAT(Progress().Saves, ElementsAre(SaveType::Manual));
  EXPECT_EQ(Progress().Stored.Bomb, 0);
  EXPECT_EQ(Progress().Stored.PlayTimeSec, 42);
  for (const auto& skill : Progress().Stored.Skills) EXPECT_EQ(skill.Level, 0) << Engine::ToString(skill.SkillId);
  App().Advance(2);
  // The list was not cleared here, so the two calls of the first start come before those of the
  // reload.
  EXPECT_THAT(g_spawnerCalls,
              ElementsAre("SpawnPlayer", "StartSpawnEnemy", "Destroy", "SpawnPlayer", "StartSpawnEnemy"));
  EXPECT_EQ(Confirmation(), nullptr);
  EXPECT_FALSE(CurtainShown());
}

TEST_F(GameStatesTest, TheMenuStateOpensTheMenuWindowInItsScene) {
  StartGame();
  App().Advance(2);
  // This form of Enter hands the state the name of the scene to load.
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
  // No scene file has this name. The curtain comes down only after a successful load, so it stays
  // up and the error names the scene.
  stateMachine->Enter<GameState, std::string>("Nowhere");
  App().Advance(2);
  EXPECT_TRUE(CurtainShown());
  EXPECT_THAT(Errors(), Contains(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace App::Testing
