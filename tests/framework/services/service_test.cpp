/*
 * Checks the service container through a whole life: registration, set-up, ticks, pauses and
 * tear-down, for project and scene scopes. Test services write each call they receive into a
 * shared journal, while the container writes its own steps to the log, so tests compare the two
 * for order and content. Registered services sit in one static slot per interface, which outlives
 * a test unless the container or a reset empties it. Set-up has to be run for a scope before its
 * services count as ready and receive ticks.
 */
#include "framework/services/service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/task.h"
#include "framework/services/i_logger_service.h"
#include "framework/services/service_slots.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/journal_services.h"

namespace Kivo::Testing {
namespace {

using Services::ServiceType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Clearing the journal and clearing the captured log are separate acts; tests do either just
// before the step whose exact output they compare.
class ServiceTest : public FrameworkFixture {
 protected:
  // The container is made here rather than as an initialised member, because the application has
  // to be running first.
  void SetUp() override {
    StartApplication();
    container = std::make_shared<Services::Service>(DebugSettings());
  }

  template <class I>
  std::shared_ptr<JournalService<I>> Register(const std::string& name, ServiceType type) {
    auto service = std::make_shared<JournalService<I>>(name, journal);
    container->RegisterSingle<I>(service, type);
    return service;
  }

  // Starts the set-up and lets go of its task. When no initialisation waits, it has finished by
  // the time this returns. Tests that need the outcome or an exception call
  // SetupFromBehaviourAsync themselves and keep the task.
  void SetUpScope(ServiceType type) { container->SetupFromBehaviourAsync(type).Detach(); }

  std::vector<std::string> Lines() { return Captured().Lines(); }

  // Declared before the container and so destroyed after it, which leaves the services a valid
  // journal while the container goes away.
  Journal journal;
  // A shared pointer so that tests can drop the container or put a new one in its place midway.
  std::shared_ptr<Services::Service> container;
};

TEST_F(ServiceTest, RegistrationFillsTheSlotAndASecondOneIsDropped) {
  auto first = Register<IFirstService>("first", ServiceType::Project);
  auto intruder = std::make_shared<JournalService<IFirstService>>("intruder", journal);
  // Goes straight to the container, since the slot for this interface is already taken and the
  // call is meant to be turned down.
  container->RegisterSingle<IFirstService>(intruder, ServiceType::Project);

  // The earlier service keeps the slot, and the count stays at 1.
  EXPECT_EQ(container->GetSingle<IFirstService>(), first);
  EXPECT_EQ(container->Count(), 1u);
  EXPECT_THAT(Lines(), ElementsAre("Project service 'JournalService' registered. Count services: 1",
                                   "Project service 'JournalService' is already registered"));
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 1u);
}

TEST_F(ServiceTest, TheListingNamesEachServiceWithItsScopeAndReadinessInRegistrationOrder) {
  Register<IFirstService>("first", ServiceType::Project);
  // Only the project scope is set up below, so this one must be listed as not ready.
  Register<ISceneOneService>("scene", ServiceType::Scene);
  Register<IScopelessService>("scopeless", ServiceType::Project);
  SetUpScope(ServiceType::Project);

  const auto listed = container->List();
  ASSERT_EQ(listed.size(), 3u);
  // The third service was registered as Project but is listed as Unknown: the scope reported for
  // it does not come from the argument of the registration call.
  const std::vector<std::pair<ServiceType, bool>> expected{
      {ServiceType::Project, true}, {ServiceType::Scene, false}, {ServiceType::Unknown, false}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(listed[i].ClassName, "JournalService");
    EXPECT_EQ(listed[i].Type, expected[i].first) << i;
    EXPECT_EQ(listed[i].Ready, expected[i].second) << i;
  }
}

TEST_F(ServiceTest, AnEmptyServiceIsNotRegisteredAndSaysSo) {
  container->RegisterSingle<IFirstService>(nullptr, ServiceType::Scene);
  EXPECT_EQ(container->Count(), 0u);
  EXPECT_EQ(Services::SingleService<IFirstService>::Instance, nullptr);
  // With no object to take a class name from, the message names the interface.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Scene service 'IFirstService' is empty and cannot be registered"));
}

TEST_F(ServiceTest, AContainerGoneWithServicesStillRegisteredLeavesNoSlotFilled) {
  Register<IFirstService>("first", ServiceType::Project);
  Register<ISceneOneService>("scene", ServiceType::Scene);
  Register<IScopelessService>("scopeless", ServiceType::Project);
  SetUpScope(ServiceType::Project);
  // Dropping the container has to empty even the slot of the scopeless service, which tearing down
  // the two scopes leaves filled.
  container.reset();
  EXPECT_EQ(Services::SingleService<IFirstService>::Instance, nullptr);
  EXPECT_EQ(Services::SingleService<ISceneOneService>::Instance, nullptr);
  EXPECT_EQ(Services::SingleService<IScopelessService>::Instance, nullptr);
  EXPECT_EQ(Services::Service::Container(), nullptr);
}

TEST_F(ServiceTest, TheCentralResetEmptiesEverySlotWithoutNamingThem) {
  Register<IFirstService>("first", ServiceType::Project);
  Register<ISceneTwoService>("scene", ServiceType::Scene);
  Services::ServiceSlots::ClearAll();
  EXPECT_EQ(Services::SingleService<IFirstService>::Instance, nullptr);
  EXPECT_EQ(Services::SingleService<ISceneTwoService>::Instance, nullptr);

  // The next test's container finds the slots free.
  container = std::make_shared<Services::Service>(DebugSettings());
  // Removes the lines of the earlier registrations, so the check below speaks only for the next
  // one.
  Captured().Clear();
  // A slot still filled would make this registration an error, as for a second service under one
  // interface.
  Register<IFirstService>("again", ServiceType::Project);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(ServiceTest, RegisteringOrRemovingFromInsideATickOrPausePassIsRefused) {
  // Each row names a pass, runs it and gives the journal step that the pass leaves in a service.
  // The list and the running pass share one registry, so it must not change while a pass goes over
  // it.
  const struct {
    const char* Name;
    std::function<void(Services::Service&)> Run;
    const char* Step;
  } passes[] = {
      {"update", [](Services::Service& c) { c.UpdateFromBehaviour(); }, "Tick"},
      {"fixed", [](Services::Service& c) { c.FixedUpdateFromBehaviour(); }, "FixedTick"},
      {"late", [](Services::Service& c) { c.LateUpdateFromBehaviour(); }, "LateTick"},
      {"pause", [](Services::Service& c) { c.PauseFromBehaviour(true); }, "Pause(true)"},
  };
  for (const auto& pass : passes) {
    // Each round begins with its own container, and the tear-down at the end of the round frees
    // the slots for the next.
    container = std::make_shared<Services::Service>(DebugSettings(false));
    auto first = Register<IFirstService>("first", ServiceType::Project);
    Register<ISecondService>("second", ServiceType::Project);
    SetUpScope(ServiceType::Project);
    journal.clear();
    // Runs inside the first service's step, while the second is still waiting for its turn. It
    // tries both forbidden changes, adding a service and removing the whole scope.
    first->DuringPass = [&] {
      container->RegisterSingle<IThirdService>(std::make_shared<JournalService<IThirdService>>("late", journal),
                                               ServiceType::Project);
      container->DestroyFromBehaviour(ServiceType::Project);
    };
    Captured().Clear();
    pass.Run(*container);

    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
                ElementsAre("Project service 'JournalService' cannot be registered during a tick or pause pass",
                            "Project services cannot be removed during a tick or pause pass"))
        << pass.Name;
    // The second service still gets its step after the two refusals.
    EXPECT_THAT(journal, ElementsAre(std::string("first.") + pass.Step, std::string("second.") + pass.Step))
        << pass.Name << ": the pass goes on over an unchanged registry";
    EXPECT_EQ(container->Count(), 2u) << pass.Name;
    EXPECT_EQ(Services::SingleService<IThirdService>::Instance, nullptr) << pass.Name;

    first->DuringPass = nullptr;
    Captured().Clear();
    // The very call that was refused inside the pass now succeeds, so the refusal ends with the
    // pass.
    container->DestroyFromBehaviour(ServiceType::Project);
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty())
        << pass.Name << ": after the pass it is allowed";
    EXPECT_EQ(container->Count(), 0u) << pass.Name;
  }
}

TEST_F(ServiceTest, ServicesReadiedInsideATickJoinTheTicksFromTheNextPass) {
  auto first = Register<IFirstService>("first", ServiceType::Project);
  SetUpScope(ServiceType::Project);
  Register<ISceneOneService>("sceneA", ServiceType::Scene);
  Register<ISceneTwoService>("sceneB", ServiceType::Scene);
  bool sceneSetUp = false;
  // The hook runs on every tick of the first service, but exchange returns the old flag: false the
  // first time, so the scene is set up, and true from then on, so it returns at once.
  first->DuringPass = [&] {
    if (std::exchange(sceneSetUp, true)) return;
    SetUpScope(ServiceType::Scene);
  };
  journal.clear();
  container->UpdateFromBehaviour();
  EXPECT_THAT(Filter(journal, "first.Tick"), ElementsAre("first.Tick"));
  // The scene services are injected and initialised during this pass, yet they are not ticked
  // until the next one.
  EXPECT_THAT(Filter(journal, "scene"), ::testing::Not(::testing::Contains(::testing::HasSubstr("Tick"))));

  journal.clear();
  container->UpdateFromBehaviour();
  // The next pass reaches all three in the order they were registered.
  EXPECT_THAT(journal, ElementsAre("first.Tick", "sceneA.Tick", "sceneB.Tick"));
}

TEST_F(ServiceTest, LookupOfAnEmptySlotNamesTheInterfaceScopeAndHint) {
  const struct {
    // Wrapping each lookup as a function that returns bool lets one loop cover three different
    // interface types.
    std::function<bool()> Lookup;
    std::string Message;
  } cases[] = {
      {[&] { return container->GetSingle<Services::Logger::ILoggerService>() == nullptr; },
       "Project service 'ILoggerService' not registered. Select 'Assets/Resources/KivoSettings', enter checkbox on "
       "the service you need and click 'Kivo SDK -> Resolve'"},
      {[&] { return container->GetSingle<ISceneOneService>() == nullptr; },
       "Scene service 'ISceneOneService' not registered. Register the service 'ISceneOneService'"},
      {[&] { return container->GetSingle<IScopelessService>() == nullptr; },
       "Unknown service 'IScopelessService' not registered. Register the service 'IScopelessService'"},
  };
  for (const auto& lookup : cases) {
    // Each lookup must log exactly one line, so what the case before it wrote is removed first.
    Captured().Clear();
    // A failed lookup gives null and logs an error instead of throwing. The hint depends on the
    // interface: the logger points to the settings asset, the test interfaces only ask to be
    // registered.
    EXPECT_TRUE(lookup.Lookup());
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(lookup.Message));
  }
}

TEST_F(ServiceTest, SetupInjectsAllThenInitialisesInTurnThenReadiesAll) {
  Register<IFirstService>("first", ServiceType::Project);
  Register<ISecondService>("second", ServiceType::Project);
  Captured().Clear();
  SetUpScope(ServiceType::Project);

  // Every service is injected before the first initialisation begins, and the second starts only
  // when the first has finished. An initialisation may therefore rely on injected partners, and on
  // those registered earlier being initialised.
  EXPECT_THAT(journal, ElementsAre("first.Inject", "second.Inject", "first.InitAsync", "first.Initialised",
                                   "second.InitAsync", "second.Initialised"));
  // Readiness comes last and for the whole scope: no service is ready until all have been
  // initiated.
  EXPECT_THAT(Lines(),
              ElementsAre("Project service 'JournalService' injected", "Project service 'JournalService' injected",
                          "Project service 'JournalService' initiated", "Project service 'JournalService' initiated",
                          "Project service 'JournalService' is ready", "Project service 'JournalService' is ready"));
  EXPECT_TRUE(container->GetSingle<IFirstService>()->IsReady());
}

TEST_F(ServiceTest, AScopeWithoutServicesSetsUpAtOnceAndSilently) {
  Register<IFirstService>("first", ServiceType::Project);
  Captured().Clear();
  // The task is kept here to show that it is complete on return, although another scope has a
  // service waiting.
  auto setup = container->SetupFromBehaviourAsync(ServiceType::Scene);
  EXPECT_TRUE(setup.IsCompleted());
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ServiceTest, ALateInitialisationHoldsTheRestOfItsScopeBack) {
  auto first = Register<IFirstService>("first", ServiceType::Project);
  // Gives the first initialisation something to wait for. It has to be in place before the set-up
  // starts, as that is when InitAsync runs.
  first->InitDone = std::make_shared<Engine::TaskCompletionSource<>>();
  auto second = Register<ISecondService>("second", ServiceType::Project);
  SetUpScope(ServiceType::Project);

  // Passing frames and ticks must not push the set-up past the unfinished initialisation.
  for (int frame = 0; frame < 3; ++frame) {
    container->UpdateFromBehaviour();
    App().RunFrame();
  }
  // Injection already reached the second service, since it covers the whole scope before any
  // waiting begins.
  EXPECT_THAT(Filter(journal, "second"), ElementsAre("second.Inject"));
  EXPECT_FALSE(first->IsReady());
  EXPECT_THAT(Filter(journal, "first.Tick"), IsEmpty());

  first->InitDone->SetResult();
  EXPECT_FALSE(second->IsReady()) << "the set-up goes on from the main-thread queue, not inside SetResult";
  // The frame works through the main-thread queue, and the rest of the set-up, including the
  // second initialisation, completes within it.
  App().RunFrame();
  EXPECT_TRUE(first->IsReady());
  EXPECT_TRUE(second->IsReady());
  journal.clear();
  container->UpdateFromBehaviour();
  EXPECT_THAT(journal, ElementsAre("first.Tick", "second.Tick"));
}

TEST_F(ServiceTest, AFailingInitialisationStopsTheScopeSetup) {
  auto first = Register<IFirstService>("first", ServiceType::Project);
  // Makes the initialisation throw; it must be set before the set-up runs.
  first->FailInit = true;
  auto second = Register<ISecondService>("second", ServiceType::Project);
  auto setup = container->SetupFromBehaviourAsync(ServiceType::Project);

  // The failure does not escape from the call itself. It is stored in the completed task and
  // thrown again when the result is taken, on the next line.
  EXPECT_TRUE(setup.IsCompleted());
  EXPECT_THROW(setup.await_resume(), std::runtime_error);
  // The second service was injected but never reached its initialisation.
  EXPECT_THAT(Filter(journal, "second"), ElementsAre("second.Inject"));
  EXPECT_FALSE(first->IsReady());
  EXPECT_FALSE(second->IsReady());
  // A service that failed to initialise is not ready, so this pass leaves it out.
  container->UpdateFromBehaviour();
  EXPECT_THAT(Filter(journal, "first.Tick"), IsEmpty());
  EXPECT_EQ(container->GetSingle<ISecondService>(), second) << "registrations stay";
}

TEST_F(ServiceTest, TickPassesReachOnlyReadyServicesOfBothScopesInRegistrationOrder) {
  Register<IFirstService>("first", ServiceType::Project);
  SetUpScope(ServiceType::Project);
  Register<ISceneOneService>("scene", ServiceType::Scene);
  journal.clear();
  // The scene service is registered but not yet set up, so only the project service is ticked.
  container->UpdateFromBehaviour();
  EXPECT_THAT(journal, ElementsAre("first.Tick"));

  SetUpScope(ServiceType::Scene);
  journal.clear();
  container->UpdateFromBehaviour();
  container->FixedUpdateFromBehaviour();
  container->LateUpdateFromBehaviour();
  // Within each kind of pass the project service comes first, as it was registered first.
  EXPECT_THAT(journal, ElementsAre("first.Tick", "scene.Tick", "first.FixedTick", "scene.FixedTick", "first.LateTick",
                                   "scene.LateTick"));
}

TEST_F(ServiceTest, PauseReachesEveryRegisteredServiceReadyOrNot) {
  Register<IFirstService>("first", ServiceType::Project);
  Register<IScopelessService>("scopeless", ServiceType::Project);
  Captured().Clear();
  // No scope has been set up at this point, so neither service is ready, and one has no scope at
  // all. Unlike ticks, pauses do not ask for readiness.
  container->PauseFromBehaviour(true);
  EXPECT_THAT(journal, ElementsAre("first.Pause(true)", "scopeless.Pause(true)"));
  EXPECT_THAT(Lines(), ElementsAre("Service 'JournalService' paused 'True'", "Service 'JournalService' paused 'True'"));
}

TEST_F(ServiceTest, AServiceOutsideBothScopesIsNeverSetUpTickedOrRemoved) {
  auto scopeless = Register<IScopelessService>("scopeless", ServiceType::Project);
  SetUpScope(ServiceType::Project);
  SetUpScope(ServiceType::Scene);
  container->UpdateFromBehaviour();
  container->DestroyFromBehaviour(ServiceType::Scene);
  container->DestroyFromBehaviour(ServiceType::Project);
  // Being registered is all that happened to it: no injection, tick or destroy was written down.
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(scopeless->IsReady());
  // The slot stays filled after both tear-downs, so only dropping the container or a central reset
  // empties it.
  EXPECT_EQ(Services::SingleService<IScopelessService>::Instance, scopeless);
  EXPECT_EQ(container->Count(), 1u);
}

// Destroy looks its partner up: the slots must still be filled while any Destroy runs.
class PartnerCheckingService : public JournalService<IThirdService> {
 public:
  using JournalService::JournalService;
  // The lookup comes before the base class's Destroy and its result is stored, because the slots
  // are empty again once the tear-down has returned.
  void Destroy() override {
    PartnerReachable = Services::SingleService<IFirstService>::Instance != nullptr;
    JournalService::Destroy();
  }
  bool PartnerReachable = false;
};

TEST_F(ServiceTest, TearDownDestroysEveryServiceBeforeAnySlotEmpties) {
  Register<IFirstService>("first", ServiceType::Project);
  auto checker = std::make_shared<PartnerCheckingService>("checker", journal);
  // Registered directly, because the Register helper would make a plain JournalService. The test
  // keeps its own pointer and reads it after the container has let go.
  container->RegisterSingle<IThirdService>(checker, ServiceType::Project);
  SetUpScope(ServiceType::Project);
  Captured().Clear();
  // Tear-down goes through the services in separate rounds: destroy them all, invoke the 'Remove'
  // action for each, then empty the slots one by one. Were a slot emptied right after its own
  // Destroy, the first service would be out of reach for the second.
  container->DestroyFromBehaviour(ServiceType::Project);

  EXPECT_TRUE(checker->PartnerReachable);
  EXPECT_THAT(
      Lines(),
      ElementsAre("Project service 'JournalService' destroyed", "Project service 'PartnerCheckingService' destroyed",
                  "Project service 'JournalService' invoke action 'Remove'",
                  "Project service 'PartnerCheckingService' invoke action 'Remove'",
                  "Project service 'JournalService' remove. Count services: 1",
                  "Project service 'PartnerCheckingService' remove. Count services: 0", "'Service container' removed"));
  // With the count at 0 the container has also given up its global place, though the fixture still
  // holds the object.
  EXPECT_EQ(Services::Service::Container(), nullptr);
  EXPECT_TRUE(checker->IsReady()) << "a removed service stays usable by whoever still holds it";
}

TEST_F(ServiceTest, SceneTearDownEmptiesOnlySceneSlotsAndFreesThemForTheNextScene) {
  Register<IFirstService>("first", ServiceType::Project);
  Register<ISceneOneService>("sceneA", ServiceType::Scene);
  Register<ISceneTwoService>("sceneB", ServiceType::Scene);
  SetUpScope(ServiceType::Project);
  SetUpScope(ServiceType::Scene);
  Captured().Clear();
  container->DestroyFromBehaviour(ServiceType::Scene);

  // Three services were registered, so removing the two scene services counts down from 2 to 1 and
  // the project service is left.
  EXPECT_THAT(Filter(Lines(), "Scene service 'JournalService' remove."),
              ElementsAre("Scene service 'JournalService' remove. Count services: 2",
                          "Scene service 'JournalService' remove. Count services: 1"));
  EXPECT_NE(container->GetSingle<IFirstService>(), nullptr);
  Captured().Clear();
  // The lookup of a removed service fails with one logged error, just as if it had never been
  // registered.
  EXPECT_EQ(container->GetSingle<ISceneOneService>(), nullptr);
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 1u);
  // The container stays in its global place because a service is still registered.
  EXPECT_EQ(Services::Service::Container(), container.get());

  journal.clear();
  container->UpdateFromBehaviour();
  EXPECT_THAT(journal, ElementsAre("first.Tick")) << "the removed scene services tick no more";

  Captured().Clear();
  // The next scene can register the same interface again, which a slot left filled would refuse.
  Register<ISceneOneService>("nextScene", ServiceType::Scene);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(ServiceTest, AFailingDestroyStopsTheTearDownWithEverythingStillRegistered) {
  auto first = Register<IFirstService>("first", ServiceType::Project);
  first->FailDestroy = true;
  Register<ISecondService>("second", ServiceType::Project);
  SetUpScope(ServiceType::Project);
  // The exception from the first Destroy reaches the caller during the destroy round, before the
  // removal rounds begin. The second service is therefore never destroyed, and both stay
  // registered.
  EXPECT_THROW(container->DestroyFromBehaviour(ServiceType::Project), std::runtime_error);
  EXPECT_THAT(Filter(journal, "second.Destroy"), IsEmpty());
  EXPECT_EQ(container->Count(), 2u);
  EXPECT_NE(Services::SingleService<IFirstService>::Instance, nullptr);
}

}  // namespace
}  // namespace Kivo::Testing
