/*
 * Checks what happens to the game while something covers the screen: components stop updating,
 * game time stands still and posted work waits, while modules and real time run on. GameProbe
 * counts what the game gets and FrameCounter counts what a module gets, so the two sides can be
 * compared over the same frames. A cover and a lost focus both pause the game, and it resumes only
 * when neither holds. Taps are tested with a real button under the cover.
 */
#include "engine/core/screen_cover.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/application.h"
#include "engine/core/main_thread.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// What the game sees of its frames.
class GameProbe : public Component {
 public:
  int Updates = 0;
  int FixedUpdates = 0;
  std::vector<bool> Pauses;

 protected:
  void Update() override { ++Updates; }
  void FixedUpdate() override { ++FixedUpdates; }
  void OnApplicationPause(bool isPause) override { Pauses.push_back(isPause); }
};

// What a cover sees of them.
class FrameCounter final : public IEngineModule {
 public:
  int Begun = 0;
  int Ended = 0;
  void BeginFrame() override { ++Begun; }
  void EndFrame() override { ++Ended; }
};

constexpr std::string_view kButton = R"({"$type": "GameObject", "name": "Menu",
  "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
  "children": [{"name": "Play", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
                "components": [{"$type": "Image"}, {"$type": "Button"}]}]})";

class ScreenCoverTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, because App() is used on the next line.
    UiFixture::SetUp();
    App().AddModule(_frames);
    _probe = GameObject::Create("Game")->AddComponent<GameProbe>();
  }

  GameProbe& Probe() { return *_probe; }
  FrameCounter& Frames() { return *_frames; }

 private:
  std::shared_ptr<FrameCounter> _frames = std::make_shared<FrameCounter>();
  // Not owned here: the component belongs to its game object.
  GameProbe* _probe = nullptr;
};

TEST_F(ScreenCoverTest, UnderACoverTheGameIsPausedAndStandsStillWhileTheModulesRunOn) {
  App().RunFrames(10);
  const int updates = Probe().Updates;
  const int fixedUpdates = Probe().FixedUpdates;
  const float gameTime = Time::GetTime();
  const double realTime = Time::GetRealtimeSinceStartup();
  const auto frameCount = Time::GetFrameCount();
  EXPECT_EQ(Time::GetHeldFrameCount(), 0);
  int continuations = 0;
  // Posted before the cover appears, so it is already waiting when the game is held.
  MainThread::Post([&] { ++continuations; });

  App().OnScreenCovered(true);
  // Reporting the cover twice must change nothing: the game hears of one pause, and a single
  // uncover below ends it.
  App().OnScreenCovered(true);
  EXPECT_TRUE(ScreenCover::IsShown());
  EXPECT_TRUE(App().IsPaused());
  const int framesBefore = Frames().Ended;
  App().Advance(2.0);
  EXPECT_EQ(Probe().Pauses, std::vector<bool>{true});
  EXPECT_EQ(Probe().Updates, updates);
  EXPECT_EQ(Probe().FixedUpdates, fixedUpdates);
  EXPECT_EQ(continuations, 0) << "queued work waits for the game";
  EXPECT_EQ(Time::GetTime(), gameTime);
  EXPECT_EQ(Time::GetDeltaTime(), 0.0f);
  EXPECT_NEAR(Time::GetRealtimeSinceStartup(), realTime + 2.0, 1e-6);
  // 2 s at 60 frames per second are 120 frames, and the module gets each of them although the game
  // gets none.
  EXPECT_EQ(Frames().Ended - framesBefore, 120) << "the cover is drawn in every frame";
  EXPECT_EQ(Time::GetFrameCount() - frameCount, 120);
  EXPECT_EQ(Time::GetHeldFrameCount(), 120) << "every frame under the cover held the game";

  App().OnScreenCovered(false);
  EXPECT_FALSE(ScreenCover::IsShown());
  EXPECT_FALSE(App().IsPaused());
  App().RunFrame();
  EXPECT_EQ(Probe().Pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(Probe().Updates, updates + 1);
  // The frame after the cover is not a held one, so the count stays at 120 while the game updates
  // once and the waiting work runs.
  EXPECT_EQ(Time::GetHeldFrameCount(), 120);
  EXPECT_EQ(continuations, 1);
  EXPECT_GT(Time::GetTime(), gameTime);
}

TEST_F(ScreenCoverTest, FocusChangesUnderACoverKeepTheGamePausedUntilBothAreOver) {
  const struct {
    const char* Name;
    bool FocusBackBeforeUncover;
    std::vector<bool> Pauses;
    bool PausedAtEnd;
  } cases[] = {
      {"focus back under the cover", true, {true, false}, false},
      {"focus still away when the cover goes", false, {true}, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // The probe is shared by both cases, so the first case's pauses must be dropped.
    Probe().Pauses.clear();
    App().OnScreenCovered(true);
    App().SetPaused(true);
    if (test.FocusBackBeforeUncover) App().SetPaused(false);
    App().OnScreenCovered(false);
    // Losing focus under the cover adds no second 'true'. If focus is still away when the cover
    // goes, no 'false' arrives either, and the game stays paused.
    EXPECT_EQ(Probe().Pauses, test.Pauses);
    EXPECT_EQ(App().IsPaused(), test.PausedAtEnd);
    // Ends the pause that the second case leaves behind; after the first case there is nothing
    // left to end.
    App().SetPaused(false);
  }
}

TEST_F(ScreenCoverTest, ATapOnACoverReachesNoButtonUnderIt) {
  GameObject* menu = Spawn("Menu", kButton);
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  int clicks = 0;
  menu->GetTransform().Find("Play")->GetGameObject().GetComponent<Button>()->GetOnClick().Subscribe(
      Action<>([&] { ++clicks; }));
  App().OnScreenCovered(true);
  Tap({500, 400});
  EXPECT_EQ(clicks, 0);
  App().OnScreenCovered(false);
  // The same point is tapped again without the cover, which proves that the first tap was on the
  // button and was stopped by the cover.
  Tap({500, 400});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::Testing
