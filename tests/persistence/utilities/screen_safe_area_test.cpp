/*
 * Checks that ScreenSafeArea turns the screen's safe rectangle into the anchors of its own
 * RectTransform, once, as the object is created. The rectangle is in pixels and is divided by the
 * screen size, which the recording graphics set to 1000 by 800. Both inputs are engine-wide state,
 * so they must be in place before the panel is built.
 */
#include "persistence/utilities/screen_safe_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "engine/ui/rect_transform.h"
#include "tests/common/engine_fixture.h"
#include "engine/render/recording_graphics.h"

namespace Kivo::Testing {
namespace {

using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ScreenSafeAreaTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override {
    StartApplication();
    Engine::IGraphics::SetCurrent(graphics);
  }
  // Without this reset, the safe area and graphics of one test would still be current in the next,
  // and the test without cut-outs relies on no area being set.
  ~ScreenSafeAreaTest() override {
    Engine::Screen::SetSafeArea(std::nullopt);
    Engine::IGraphics::SetCurrent(nullptr);
  }

  Engine::RectTransform& Panel() {
    WriteResource("UI/Panel.json", R"({"$type": "GameObject", "name": "Panel",
      "transform": {"$type": "RectTransform"}, "components": [{"$type": "ScreenSafeArea"}]})");
    auto* panel = Engine::Instantiate(*Engine::Resources::Load<Engine::ObjectTemplate>("UI/Panel"));
    // A cast to a reference throws std::bad_cast if the template yields another kind of transform,
    // so a wrong set-up cannot pass unnoticed.
    return dynamic_cast<Engine::RectTransform&>(panel->GetTransform());
  }

  std::shared_ptr<Engine::RecordingGraphics> graphics =
      std::make_shared<Engine::RecordingGraphics>(Vector2(1000, 800));
};

TEST_F(ScreenSafeAreaTest, TheAnchorsBecomeTheSafeAreaAsFractionsOfTheScreen) {
  // The rectangle is a position and a size: the lower anchor is 250/1000 and 100/800, the upper
  // one (250 + 500)/1000 and (100 + 600)/800.
  Engine::Screen::SetSafeArea(Engine::ScreenRect{{250, 100}, {500, 600}});
  auto& panel = Panel();
  EXPECT_EQ(panel.GetAnchorMin(), Vector2(0.25f, 0.125f));
  EXPECT_EQ(panel.GetAnchorMax(), Vector2(0.75f, 0.875f));

  Engine::Screen::SetSafeArea(std::nullopt);
  graphics->SetScreenSize(Vector2(500, 500));
  App().RunFrames(2);
  EXPECT_EQ(panel.GetAnchorMax(), Vector2(0.75f, 0.875f)) << "later changes are not followed";
}

TEST_F(ScreenSafeAreaTest, WithoutCutOutsThePanelSpansTheScreen) {
  auto& panel = Panel();
  EXPECT_EQ(panel.GetAnchorMin(), Vector2(0, 0));
  EXPECT_EQ(panel.GetAnchorMax(), Vector2(1, 1));
}

TEST_F(ScreenSafeAreaTest, WithoutAScreenOrARectangleTheObjectIsLeftAlone) {
  // With no graphics there is no screen size to divide by, so the anchors stay at their default of
  // one half.
  Engine::IGraphics::SetCurrent(nullptr);
  EXPECT_EQ(Panel().GetAnchorMin(), Vector2(0.5f, 0.5f));
  Engine::GameObject::Create("Plain")->AddComponent<Utilities::ScreenSafeArea>();
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("'ScreenSafeArea' on 'Plain' needs a RectTransform")));
}

}  // namespace
}  // namespace Kivo::Testing
