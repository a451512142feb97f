/*
 * Runs the developer overlay inside a real application and reads its report back from the text
 * label, as a user would see it. The fixture copies the overlay's template, installs the backends
 * and fills a container with one service that is set up and one that is not; each test then
 * creates the overlay itself, shown or hidden. Time moves only when a test runs frames or advances
 * the clock, which makes the refresh rate and the frame costs exact.
 */
#include "framework/developer_overlay/developer_overlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backends/backends.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "framework/developer_overlay/overlay_report.h"
#include "tests/common/costly_update.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/journal_services.h"

namespace Kivo::Testing {
namespace {

using Developer::DeveloperOverlay;
using Services::ServiceType;
using ::testing::HasSubstr;
using ::testing::Not;

// Waits for ever; its host keeps one routine live.
class Waiter final : public Engine::Component {
 public:
  void Begin() { StartCoroutine(Wait()); }

 private:
  static Engine::Routine Wait() {
    while (true) co_await Engine::NextFrame{};
  }
};

class DeveloperOverlayTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    // The overlay is built from a template in these resources, so they must be in place before any
    // Create call.
    CopyProjectResources("Prefabs/Kivo");
    StartApplication();
    Engine::Backends::InstallAll(App(), false);
    container = std::make_shared<Services::Service>(DebugSettings(false));
    container->RegisterSingle<IFirstService>(std::make_shared<JournalService<IFirstService>>("first", journal),
                                             ServiceType::Project);
    container->RegisterSingle<ISceneOneService>(std::make_shared<JournalService<ISceneOneService>>("scene", journal),
                                                ServiceType::Scene);
    // Sets up the project services alone. The scene service stays unready, which gives the report
    // one line of each kind.
    container->SetupFromBehaviourAsync(ServiceType::Project).Detach();
  }

  // Finds the label by its path in the template, so renaming Panel, Box or Report there breaks
  // these tests. The fallback text makes such a break readable in the failure message.
  std::string Report() const {
    const auto* text = overlay->GetGameObject().GetTransform().Find("Panel/Box/Report");
    return text ? text->GetGameObject().GetComponent<Engine::Text>()->GetText() : "(no report label)";
  }

  // The key is seen by the frame that follows, so the overlay has already reacted when this
  // returns.
  void PressF3() {
    Engine::Input::PressKey(Engine::Key::F3);
    App().RunFrame();
  }

  Journal journal;
  std::shared_ptr<Services::Service> container;
  DeveloperOverlay* overlay = nullptr;
};

TEST_F(DeveloperOverlayTest, StartsHiddenAndF3ShowsTheServicesThenHidesAgain) {
  overlay = DeveloperOverlay::Create(false);
  ASSERT_NE(overlay, nullptr);
  auto* work = Engine::GameObject::Create("Work")->AddComponent<Engine::Testing::CostlyUpdate>();
  work->Costs(FrameCostClock(), 0.005);
  // Nineteen frames at 5000 µs, then one at 1500 µs. Had the hidden frames been kept, the worst
  // would read 5000 and the average (19 * 5000 + 1500) / 20 = 4825.
  App().RunFrames(19);
  work->Costs(FrameCostClock(), 0.0015);
  App().RunFrame();
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_EQ(Report(), "") << "a hidden overlay writes nothing";

  PressF3();
  EXPECT_TRUE(overlay->IsShown());
  const std::string report = Report();
  EXPECT_THAT(report, HasSubstr("Services (2)"));
  // The list shows the class name without its template argument, so both services read the same
  // and only lifetime and state tell them apart.
  EXPECT_THAT(report, HasSubstr("\nJournalService   Project   ready"));
  EXPECT_THAT(report, HasSubstr("\nJournalService   Scene   <color=#FF7A6E>not ready</color>"));
  EXPECT_THAT(report,
              HasSubstr("Frame cost, last 2 s</color>\nlast 1500 \u00B5s   average 1500 \u00B5s   worst 1500 \u00B5s\n"))
      << "the frame before the key is noted at once, and none of the hidden frames before it";

  PressF3();
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_TRUE(Captured().Lines(Engine::LogChannel::Error).empty());
}

TEST_F(DeveloperOverlayTest, ShownItRewritesAFewTimesASecondAndHiddenNotAtAll) {
  overlay = DeveloperOverlay::Create(true);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->IsShown());
  // Counts the objects anew at each call, so it gives the true number while the label may still
  // hold an older one.
  const auto objects = [] { return "Objects " + std::to_string(Engine::World::Current()->ObjectCount()); };
  EXPECT_THAT(Report(), HasSubstr(objects()));

  // Changes the true count by five, so a label that was not rewritten can no longer match.
  for (int i = 0; i < 5; ++i) Engine::GameObject::Create("Extra");
  App().RunFrame();
  EXPECT_THAT(Report(), Not(HasSubstr(objects()))) << "rewritten only every quarter second";
  // 0.3 s is past the quarter second, so at least one rewrite falls due.
  App().Advance(0.3);
  EXPECT_THAT(Report(), HasSubstr(objects()));

  overlay->SetShown(false);
  // Taken after hiding, so any later write would show. The two seconds that follow would hold
  // eight refreshes of an overlay on screen.
  const std::string frozen = Report();
  Engine::GameObject::Create("Unseen");
  App().Advance(2);
  EXPECT_EQ(Report(), frozen);
}

TEST_F(DeveloperOverlayTest, CountsLiveRoutinesObjectsAndBodies) {
  auto* host = Engine::GameObject::Create("Host");
  host->AddComponent<Waiter>()->Begin();
  host->AddComponent<Engine::Rigidbody2D>();
  Engine::GameObject::Create("Other")->AddComponent<Engine::Rigidbody2D>();
  App().RunFrame();

  // An empty cost window is enough here, as the live counts come from the world and not from the
  // frame costs.
  const auto report = Developer::OverlayReport::Gather(Developer::FrameCostWindow(2.0));
  // Only Waiter starts a routine, while both objects carry a body, so mixing up the two counts
  // would fail.
  EXPECT_EQ(report.Routines, 1u);
  EXPECT_EQ(report.Bodies, 2u);
  EXPECT_EQ(report.Objects, Engine::World::Current()->ObjectCount());
  EXPECT_THAT(report.ToText(), HasSubstr("\nRoutines 1   Objects " + std::to_string(report.Objects) + "   Bodies 2\n"));
}

TEST_F(DeveloperOverlayTest, TapsOnTheShownOverlayReachWhatLiesBeneath) {
  WriteResource("Prefabs/Button.json", R"({"$type": "GameObject", "name": "Button",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
    "children": [{"name": "Face", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
                  "SizeDelta": [0, 0]}, "components": [{"$type": "Image"}]}]})");
  // The face is anchored from corner to corner with no extra size, so it fills the canvas and also
  // lies under the overlay's panel.
  auto* button = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Button"));
  overlay = DeveloperOverlay::Create(true);
  App().RunFrame();

  // The top left of the screen, where the overlay's panel lies.
  const auto hits = Engine::EventSystem::RaycastAll({60.0f, 900.0f});
  ASSERT_EQ(hits.size(), 1u);
  // The single hit is the button's face; a graphic of the overlay that took raycasts would add a
  // second one.
  EXPECT_EQ(&hits.front()->GetGameObject(), &button->GetTransform().Find("Face")->GetGameObject());
}

TEST_F(DeveloperOverlayTest, ItSurvivesSceneChanges) {
  overlay = DeveloperOverlay::Create(false);
  ASSERT_NE(overlay, nullptr);
  // Loads no scene; it checks that the overlay sits in the persistent scene, which scene changes
  // leave alone.
  EXPECT_EQ(overlay->GetGameObject().GetScene(), &Engine::World::Current()->GetPersistentScene());
}

TEST_F(DeveloperOverlayTest, WithoutItsTemplateThereIsNoOverlayAndALineSaysWhy) {
  // Must come before Create, which looks the template up. Create then returns null and logs the
  // reason instead of throwing.
  std::filesystem::remove(ResourcesRoot() / "Prefabs/Kivo/DeveloperOverlay.json");
  EXPECT_EQ(DeveloperOverlay::Create(true), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ::testing::ElementsAre("No developer overlay: the template 'Prefabs/Kivo/DeveloperOverlay' is missing "
                                     "or carries no 'DeveloperOverlay'"));
}

}  // namespace
}  // namespace Kivo::Testing
