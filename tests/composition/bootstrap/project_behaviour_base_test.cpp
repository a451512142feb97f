/*
 * Boots small scene files in a real application and checks what their bootstrap components
 * register, log and tear down. A test usually writes the settings, then calls Boot, which starts
 * the application and loads a scene with one bootstrap component. The services and the PostAwake
 * overrides append to one shared journal, while registrations and errors are read from the
 * captured log. The journal thus shows the order of life-cycle calls, and the log shows the order
 * and count of registrations.
 */
#include "composition/bootstrap/project_behaviour_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "composition/bootstrap/scene_behaviour_base.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/i_logger_service.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/journal_services.h"

namespace Kivo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The components are created from type names in scene files, so a test cannot hand them a journal;
// they share this one, and SetUp must clear it or entries of an earlier test would count.
Journal g_journal;

class TestProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void RegisterGameServices() override {
    RegisterService<IFirstService>(std::make_shared<JournalService<IFirstService>>("game", g_journal));
  }
  void PostAwake() override { g_journal.push_back("PostAwake"); }
};
// SetUp writes this class name as a string into the scene's "$type", so a rename has to change
// both.
ENGINE_COMPONENT(TestProjectBehaviour)

// Its game service fails to initialise.
class FailingProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void RegisterGameServices() override {
    auto service = std::make_shared<JournalService<IFirstService>>("game", g_journal);
    // Set before the service is registered, so the flag is in place when the set-up initialises
    // it.
    service->FailInit = true;
    RegisterService<IFirstService>(service);
  }
  void PostAwake() override { g_journal.push_back("PostAwake"); }
};
ENGINE_COMPONENT(FailingProjectBehaviour)

// Leaves PostAwake and SaveLoad to the base class.
class BareProjectBehaviour : public Bootstrap::ProjectBehaviourBase {};
ENGINE_COMPONENT(BareProjectBehaviour)

// Realizes the SaveLoad row with a service of its own.
class RealizingProjectBehaviour : public Bootstrap::ProjectBehaviourBase {
 protected:
  void RegisterSaveLoadService() override {
    RegisterService<IThirdService>(std::make_shared<JournalService<IThirdService>>("progress", g_journal));
  }
  void PostAwake() override { g_journal.push_back("PostAwake"); }
};
ENGINE_COMPONENT(RealizingProjectBehaviour)

class TestSceneBehaviour : public Bootstrap::SceneBehaviourBase {
 protected:
  void RegisterGameServices() override {
    RegisterService<ISceneOneService>(std::make_shared<JournalService<ISceneOneService>>("scene", g_journal));
  }
  void PostAwake() override { g_journal.push_back("ScenePostAwake"); }
};
ENGINE_COMPONENT(TestSceneBehaviour)

class ProjectBehaviourTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    g_journal.clear();
    CopyProjectResources("Kivo");
    WriteResource("Scenes/Boot.json", SceneWith("TestProjectBehaviour"));
    WriteResource("Scenes/Bare.json", SceneWith("BareProjectBehaviour"));
    WriteResource("Scenes/Failing.json", SceneWith("FailingProjectBehaviour"));
    WriteResource("Scenes/Realizing.json", SceneWith("RealizingProjectBehaviour"));
    // Level is loaded on top of a booted project to open a scene scope; Empty has no objects, so
    // loading it afterwards does nothing but end Level.
    WriteResource("Scenes/Level.json", R"({"$type": "Scene", "objects": [
      {"name": "LevelContext", "components": [{"$type": "TestSceneBehaviour"}]}]})");
    WriteResource("Scenes/Empty.json", R"({"$type": "Scene", "objects": []})");
  }

  // The first literal ends inside the quotes of "$type" and the last one closes them:
  // SceneWith("BareProjectBehaviour") gives a component {"$type": "BareProjectBehaviour"} on an
  // object named ProjectContext.
  static std::string SceneWith(const std::string& bootstrap) {
    return R"({"$type": "Scene", "objects": [{"name": "ProjectContext", "components": [{"$type": ")" + bootstrap +
           R"("}]}]})";
  }

  // Call it before Boot: the bootstrap looks for the settings while the scene loads and gives up
  // when they are missing.
  void WriteSettings(const std::string& json) { WriteResource("KivoSettings.json", json); }

  void Boot(const std::string& scene = "Boot") {
    StartApplication();
    Engine::SceneManager::LoadScene(scene);
  }

  // Keeps the order of the log, so ElementsAre on the result checks the sequence of the lines as
  // well as their text.
  std::vector<std::string> DebugLinesMatching(const std::string& fragment) {
    std::vector<std::string> matching;
    for (const auto& line : Captured().Lines()) {
      if (line.find(fragment) != std::string::npos) matching.push_back(line);
    }
    return matching;
  }
};

// The settings name none of the services, so the five come from the defaults. The running count
// ends at 6 with the game's JournalService, and ElementsAre would fail on a seventh registration.
TEST_F(ProjectBehaviourTest, DefaultFlagsRegisterTheFiveDefaultServicesInOrderThenTheGames) {
  WriteSettings(R"({"Debug": true})");
  Boot();
  EXPECT_THAT(DebugLinesMatching("registered. Count services"),
              ElementsAre(HasSubstr("'LoggerService' registered. Count services: 1"),
                          HasSubstr("'CoroutineRunnerService' registered. Count services: 2"),
                          HasSubstr("'EventBusService' registered. Count services: 3"),
                          HasSubstr("'FactoryService' registered. Count services: 4"),
                          HasSubstr("'PreferencesService' registered. Count services: 5"),
                          HasSubstr("'JournalService' registered. Count services: 6")));
  EXPECT_THAT(g_journal, ElementsAre("game.Inject", "game.InitAsync", "game.Initialised", "PostAwake"));
}

TEST_F(ProjectBehaviourTest, EveryLineOfTheStartGoesThroughTheLoggerRegisteredFirst) {
  WriteSettings(R"({"Debug": true})");
  Boot();
  const auto lines = Captured().Lines();
  ASSERT_FALSE(lines.empty());
  // MatchesRegex has to match the whole line, so the timestamp and the channel tag are checked
  // too: even the line that announces the logger already has the logger's layout.
  EXPECT_THAT(
      lines.front(),
      ::testing::MatchesRegex(
          R"(\[[0-9:APM ]+\.[0-9]+\] \[Debug\] Project service 'LoggerService' registered\. Count services: 1)"));
}

// The game's own service is still registered and writes to the journal before PostAwake, so only
// the last entry is compared.
TEST_F(ProjectBehaviourTest, NoFlagsAndNoServicesStillReachPostAwake) {
  WriteSettings(
      R"({"CoroutineRunner": false, "EventBus": false, "Factory": false, "Logger": false, "Preferences": false})");
  Boot();
  EXPECT_EQ(g_journal.back(), "PostAwake");
  EXPECT_NE(Services::Service::Container(), nullptr);
}

// No settings are written here. The empty journal shows that neither the game service nor
// PostAwake was reached, and the null container that no project scope was left behind.
TEST_F(ProjectBehaviourTest, MissingSettingsStopTheStartWithTheHint) {
  Boot();
  EXPECT_THAT(g_journal, IsEmpty());
  EXPECT_EQ(Services::Service::Container(), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Resource file 'Assets/Resources/KivoSettings' not found. Select "
                          "'Assets/Resources/KivoSettings', enter checkbox on the service you need and click 'Kivo SDK "
                          "-> Resolve'"));
}

// SaveLoad stands first in the JSON but second in the errors, so the order is the bootstrap's own
// and not that of the settings. The third error shows that unrealised rows do not keep PostAwake
// from being called.
TEST_F(ProjectBehaviourTest, UnrealisedServicesAndPostAwakeReportTheirRealizationErrors) {
  WriteSettings(R"({"SaveLoad": true, "FirebaseRemoteConfig": true})");
  Boot("Bare");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("'FirebaseRemoteConfig' realization missing. Realize the service in the inherited "
                                    "from 'ProjectContext' class"),
                          HasSubstr("'SaveLoad' realization missing. Realize the service in the inherited from "
                                    "'ProjectContext' class"),
                          HasSubstr("Realize next loading logic in the 'PostAwake' in the inherited from "
                                    "'ProjectContext' class")));
}

// The overriding service takes the SaveLoad row's place: it is number 6, after Preferences and
// before StateMachine at 7. A service registered in the game's hook instead would not prove this.
TEST_F(ProjectBehaviourTest, ASubclassRealizesARowInItsPlaceOfTheOrder) {
  WriteSettings(R"({"Debug": true, "SaveLoad": true, "StateMachine": true})");
  Boot("Realizing");
  EXPECT_THAT(DebugLinesMatching("registered. Count services"),
              ElementsAre(HasSubstr("'LoggerService' registered"), HasSubstr("'CoroutineRunnerService' registered"),
                          HasSubstr("'EventBusService' registered"), HasSubstr("'FactoryService' registered"),
                          HasSubstr("'PreferencesService' registered"),
                          HasSubstr("'JournalService' registered. Count services: 6"),
                          HasSubstr("'StateMachineService' registered. Count services: 7")));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
  EXPECT_THAT(g_journal, ElementsAre("progress.Inject", "progress.InitAsync", "progress.Initialised", "PostAwake"));
}

TEST_F(ProjectBehaviourTest, AFailingSetupIsAnUnhandledErrorAndPostAwakeNeverRuns) {
  WriteSettings(R"({"Logger": false})");
  Boot("Failing");
  // The extra frames give a late PostAwake the chance to show up in the journal, which must still
  // end at InitAsync.
  App().RunFrames(2);
  EXPECT_THAT(g_journal, ElementsAre("game.Inject", "game.InitAsync"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Unhandled exception: game failed to initialise"));
  // The failed service stays reachable through its Instance but never becomes ready.
  EXPECT_FALSE(Services::SingleService<IFirstService>::Instance->IsReady());
}

TEST_F(ProjectBehaviourTest, PauseChangesReachTheServicesOnlyWhenTheStateChanges) {
  WriteSettings(R"({"Logger": false})");
  Boot();
  g_journal.clear();
  // Of the five calls only two change the state: the first false matches the running state, true
  // pauses, the second true repeats it, false resumes and the last false repeats that.
  for (bool pause : {false, true, true, false, false}) App().SetPaused(pause);
  EXPECT_THAT(g_journal, ElementsAre("game.Pause(true)", "game.Pause(false)"));
}

TEST_F(ProjectBehaviourTest, TicksReachTheServicesFromTheFirstFrame) {
  WriteSettings(R"({"Logger": false})");
  Boot();
  // Drops the entries of the start, so the ticks found below come from the single frame run next.
  g_journal.clear();
  App().RunFrame();
  EXPECT_THAT(Filter(g_journal, "game."), ::testing::Contains("game.Tick"));
  EXPECT_THAT(Filter(g_journal, "game."), ::testing::Contains("game.LateTick"));
}

TEST_F(ProjectBehaviourTest, ASceneBootstrapSetsItsScopeUpAndTearsItDownWithItsScene) {
  WriteSettings(R"({"Debug": true})");
  Boot();
  Engine::SceneManager::LoadScene("Level");
  EXPECT_THAT(Filter(g_journal, "scene."), ElementsAre("scene.Inject", "scene.InitAsync", "scene.Initialised"));
  EXPECT_EQ(g_journal.back(), "ScenePostAwake");

  // Drops the log of the boot and of Level, so the count of one below covers just the change to
  // Empty. The journal is kept, which is why the check after it filters for the Destroy entry.
  Captured().Clear();
  Engine::SceneManager::LoadScene("Empty");
  EXPECT_THAT(Filter(g_journal, "scene.Destroy"), ElementsAre("scene.Destroy"));
  EXPECT_THAT(DebugLinesMatching("'Scene Behaviour' destroyed"), ::testing::SizeIs(1));
  EXPECT_EQ(Services::SingleService<ISceneOneService>::Instance, nullptr);
  // The project's service outlives the scene change; only the scene's Instance is reset.
  EXPECT_NE(Services::SingleService<IFirstService>::Instance, nullptr);
}

TEST_F(ProjectBehaviourTest, TheEndOfTheRunTearsTheProjectScopeDown) {
  WriteSettings(R"({"Debug": true})");
  Boot();
  StopApplication();
  EXPECT_EQ(Services::Service::Container(), nullptr);
  EXPECT_EQ(Services::SingleService<Services::Logger::ILoggerService>::Instance, nullptr);
  const auto lines = Captured().Lines();
  // The size is unsigned, so with fewer than two lines size() - 2 would wrap round to a huge
  // index; the assertion stops the test first.
  ASSERT_GE(lines.size(), 2u);
  // The last two lines fix the order of the teardown: the container is removed before the project
  // bootstrap reports its own end.
  EXPECT_THAT(lines[lines.size() - 2], HasSubstr("'Service container' removed"));
  EXPECT_THAT(lines.back(), HasSubstr("'Project Behaviour' destroyed"));
}

}  // namespace
}  // namespace Kivo::Testing
