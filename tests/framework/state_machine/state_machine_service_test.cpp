/*
 * Runs a StateMachineService through typed entries and entries by typeid, and checks two records
 * against each other: g_steps, to which the test states append their calls, and the captured log.
 * SetUp writes the Debug setting, starts the application, registers three states and then clears
 * the log, so a test begins with no active state and an empty record. The states differ in the
 * Enter overloads they offer, which lets the tests tell a failed lookup from a state that was
 * found but cannot take the call.
 */
#include "framework/state_machine/state_machine_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::StateMachine::IExitableState;
using Services::StateMachine::IState;
using Services::StateMachine::StateMachineService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by the states and the fixture, since the states have no link to the test. It outlives a
// single test, so SetUp has to empty it or steps of an earlier test would show up in the next.
std::vector<std::string> g_steps;

// Writes its steps into g_steps; OnEnter runs inside its Enter.
class LoadState final : public IState<> {
 public:
  void Enter() override {
    g_steps.push_back("LoadState.Enter");
    // The step is recorded before the callback runs, so the steps of a nested entry follow
    // "LoadState.Enter". Calling an empty std::function would throw, hence the check.
    if (OnEnter) OnEnter();
  }
  void Exit() override { g_steps.push_back("LoadState.Exit"); }
  std::function<void()> OnEnter;
};

// Has no Enter() without a payload, which makes it the wrong target for a plain entry by type.
class GameState final : public IState<std::string> {
 public:
  void Enter(std::string sceneName) override { g_steps.push_back("GameState.Enter(" + sceneName + ")"); }
  void Exit() override { g_steps.push_back("GameState.Exit"); }
};

// Implements both interfaces, so it can be entered with or without a scene name; the one Exit
// overrides that of either base.
class MenuState final : public IState<>, public IState<std::string> {
 public:
  void Enter() override { g_steps.push_back("MenuState.Enter"); }
  void Enter(std::string sceneName) override { g_steps.push_back("MenuState.Enter(" + sceneName + ")"); }
  void Exit() override { g_steps.push_back("MenuState.Exit"); }
};

// Must stay out of every AddState call: tests use its type as the key that cannot be found.
class NeverAddedState final : public IState<> {
 public:
  void Enter() override {}
  void Exit() override {}
};

class StateMachineServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    g_steps.clear();
    WriteResource("Kivo/StateMachineSettings.json", R"({"Debug": true})");
    StartApplication();
    machine = std::make_unique<StateMachineService>();
    load = std::make_shared<LoadState>();
    machine->AddState(typeid(LoadState), load);
    machine->AddState(typeid(GameState), std::make_shared<GameState>());
    machine->AddState(typeid(MenuState), std::make_shared<MenuState>());
    // Drops the three "Add" lines, because some tests compare the whole log.
    Captured().Clear();
  }

  std::unique_ptr<StateMachineService> machine;
  // The same instance the machine was given, so a test can set OnEnter on it after registration.
  std::shared_ptr<LoadState> load;
};

TEST_F(StateMachineServiceTest, AddingStatesCountsThem) {
  // A new machine is needed because SetUp has already cleared the log lines of the first one.
  machine = std::make_unique<StateMachineService>();
  machine->AddState(typeid(LoadState), load);
  machine->AddState(typeid(GameState), std::make_shared<GameState>());
  machine->AddState(typeid(MenuState), std::make_shared<MenuState>());
  // A second instance under a key already taken: it gives an error and no fourth "Add" line, so
  // the count ends at 3.
  machine->AddState(typeid(LoadState), std::make_shared<LoadState>());
  EXPECT_THAT(
      Captured().Lines(Engine::LogChannel::Info),
      ElementsAre("Add 'LoadState' state to list. Count states: 1", "Add 'GameState' state to list. Count states: 2",
                  "Add 'MenuState' state to list. Count states: 3"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("State 'LoadState' is already in the list"));
  machine->Enter<LoadState>();
  EXPECT_THAT(g_steps, ElementsAre("LoadState.Enter")) << "the first state added stays";
}

TEST_F(StateMachineServiceTest, EachEntryExitsTheActiveStateFirstExceptTheFirst) {
  machine->Enter<LoadState>();
  machine->Enter<GameState, std::string>("Game");
  // Entering the active state again is a full change, not a no-op: GameState exits and is entered
  // once more.
  machine->Enter<GameState, std::string>("Game");
  machine->Enter(typeid(MenuState));
  EXPECT_THAT(g_steps, ElementsAre("LoadState.Enter", "LoadState.Exit", "GameState.Enter(Game)", "GameState.Exit",
                                   "GameState.Enter(Game)", "GameState.Exit", "MenuState.Enter"));
  EXPECT_THAT(Captured().Lines(), ElementsAre("Enter 'LoadState' state", "Enter 'GameState' state",
                                              "Enter 'GameState' state", "Enter 'MenuState' state"));
}

TEST_F(StateMachineServiceTest, AStateMayEnterTheNextFromInsideItsOwnEnter) {
  // The inner entry runs while LoadState.Enter is still on the stack. LoadState must already be
  // active by then, or its Exit would be missing, and the outer call must not make it active again
  // when it returns.
  load->OnEnter = [this] { machine->Enter<GameState, std::string>("Game"); };
  machine->Enter<LoadState>();
  EXPECT_THAT(Captured().Lines(), ElementsAre("Enter 'LoadState' state", "Enter 'GameState' state"));
  EXPECT_THAT(g_steps, ElementsAre("LoadState.Enter", "LoadState.Exit", "GameState.Enter(Game)"));
  g_steps.clear();
  machine->Enter<MenuState>();
  EXPECT_THAT(g_steps, ElementsAre("GameState.Exit", "MenuState.Enter")) << "the game state was left active";
}

TEST_F(StateMachineServiceTest, EnteringByTypeWithTheWrongInterfaceExitsActivatesButDoesNotEnter) {
  // Each case names a registered state that lacks the Enter overload asked for; FoundExit is the
  // step that state writes when it is left later.
  const struct {
    const char* Name;
    std::function<void(StateMachineService&)> Enter;
    const char* FoundExit;
  } cases[] = {
      {"no Enter() on a payload state", [](StateMachineService& m) { m.Enter(typeid(GameState)); }, "GameState.Exit"},
      {"another payload type", [](StateMachineService& m) { m.Enter(typeid(GameState), 7); }, "GameState.Exit"},
      {"a payload for a plain state", [](StateMachineService& m) { m.Enter(typeid(LoadState), std::string("x")); },
       "LoadState.Exit"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // Every round starts from MenuState. From the second round on this also exits the state that
    // was active, so the steps are cleared afterwards.
    machine->Enter<MenuState>();
    g_steps.clear();
    Captured().Clear();
    test.Enter(*machine);
    EXPECT_THAT(g_steps, ElementsAre("MenuState.Exit"));
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("Cannot change state. Wrong state type"));
    g_steps.clear();
    // The active state cannot be read directly, so the next entry reveals it: whichever state was
    // active writes its Exit first.
    machine->Enter<MenuState>();
    EXPECT_THAT(g_steps, ElementsAre(test.FoundExit, "MenuState.Enter")) << "the state found became active";
  }
}

TEST_F(StateMachineServiceTest, EnteringATypeNeverAddedLeavesNoActiveState) {
  machine->Enter<LoadState>();
  g_steps.clear();
  machine->Enter(typeid(NeverAddedState));
  EXPECT_THAT(g_steps, ElementsAre("LoadState.Exit"));
  // One failed lookup gives two errors: the missing state is reported, then the change fails as it
  // does for a wrong interface.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("State 'NeverAddedState' is not found", "Cannot change state. Wrong state type"));
  g_steps.clear();
  machine->Enter(typeid(MenuState), std::string("Menu"));
  EXPECT_THAT(g_steps, ElementsAre("MenuState.Enter(Menu)")) << "nothing was active to exit";
  g_steps.clear();
  // The typed entry treats a missing state like the entry by typeid: the active state is exited.
  machine->Enter<NeverAddedState>();
  EXPECT_THAT(g_steps, ElementsAre("MenuState.Exit"));
}

TEST_F(StateMachineServiceTest, WithoutDebugOnlyTheErrorsAreWritten) {
  WriteResource("Kivo/StateMachineSettings.json", R"({"Debug": false})");
  // SetUp has already used the file with Debug on, so loaded resources are dropped and a new
  // machine is built after the rewrite.
  Engine::Resources::UnloadAll();
  machine = std::make_unique<StateMachineService>();
  machine->AddState(typeid(LoadState), load);
  machine->Enter<LoadState>();
  // This machine was given LoadState alone, so GameState is missing here although SetUp registered
  // it with the earlier one.
  machine->Enter(typeid(GameState));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info), IsEmpty());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("State 'GameState' is not found", "Cannot change state. Wrong state type"));
}

// A state that holds the machine, as the game's states hold the services they use.
class HoldingState final : public IState<> {
 public:
  explicit HoldingState(std::shared_ptr<StateMachineService> holds) : Machine(std::move(holds)) {}
  void Enter() override { g_steps.push_back("HoldingState.Enter"); }
  void Exit() override { g_steps.push_back("HoldingState.Exit"); }
  // An owning pointer, so once the state is added, machine and state keep each other alive.
  std::shared_ptr<StateMachineService> Machine;
};

TEST_F(StateMachineServiceTest, TheStatesGoWithTheServiceWithoutBeingExited) {
  auto holder = std::make_shared<StateMachineService>();
  auto state = std::make_shared<HoldingState>(holder);
  // Taken before the move below, which leaves state empty; it observes the object without keeping
  // it alive.
  const std::weak_ptr<HoldingState> watched = state;
  holder->AddState(typeid(HoldingState), std::move(state));
  holder->Enter<HoldingState>();
  // Breaks the ownership cycle. With the reset alone, the state's own pointer would still hold the
  // machine and watched would not expire.
  holder->Destroy();
  holder.reset();
  EXPECT_TRUE(watched.expired());
  EXPECT_THAT(g_steps, ElementsAre("HoldingState.Enter"));
}

}  // namespace
}  // namespace Kivo::Testing
