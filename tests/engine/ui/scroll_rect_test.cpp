/*
 * Checks that a list scrolls by wheel and by drag, stops at both ends, and is clipped to its
 * viewport. Each test calls SpawnList first, which builds the canvas and the EventSystem, and then
 * feeds input one frame at a time. The scroll position is read as the content's anchored y, which
 * is 0 at the top and grows as the list moves up.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// A 400 x 300 viewport at 300..700 x 250..550 over a list of `items` rows 100 high,
// each a button; the list fits its height to its rows.
std::string List(int items) {
  // Rows are joined with commas between them only, so the array stays valid JSON for any count.
  std::string rows;
  for (int i = 0; i < items; ++i) {
    rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) +
            R"(", "transform": {"$type": "RectTransform", "SizeDelta": [0, 100]},
               "components": [{"$type": "Image"}, {"$type": "Button"}]})";
  }
  // The content is anchored to the viewport's top edge with its pivot at its own top, so its
  // anchored y is the distance scrolled.
  return R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas"}],
    "children": [{"name": "Scroll", "transform": {"$type": "RectTransform", "SizeDelta": [400, 300]},
                  "components": [{"$type": "Image"}, {"$type": "ScrollRect", "Content": {"$ref": "Scroll/Content"}, "ScrollSensitivity": 40}],
                  "children": [{"name": "Content",
                                "transform": {"$type": "RectTransform", "AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1], "SizeDelta": [0, 0]},
                                "components": [{"$type": "VerticalLayoutGroup", "FitHeightToChildren": true}],
                                "children": [)" + rows + "]}]}]}";
}

class ScrollRectTest : public UiFixture {
 protected:
  // The closing frame lays out the rows and draws them, so tests can read sizes and recorded draws
  // straight away.
  void SpawnList(int items) {
    _canvas = Spawn("List", List(items));
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Frame();
  }

  // Needs SpawnList to have run, as the canvas is null until then.
  RectTransform& Content() { return *dynamic_cast<RectTransform*>(_canvas->GetTransform().Find("Scroll/Content")); }
  float Scrolled() { return Content().GetAnchoredPosition().y; }
  // The pointer is put inside the viewport so that the list receives the scroll. Negative notches
  // move towards the end of the list.
  void Wheel(float notches) {
    Frame([notches] {
      Input::SetPointerPosition({500, 400});
      Input::AddScroll({0, notches});
    });
  }

 private:
  GameObject* _canvas = nullptr;
};

TEST_F(ScrollRectTest, TheWheelScrollsWithinTheContent) {
  SpawnList(10);
  EXPECT_EQ(Content().GetScreenRect().Size.y, 1000);
  EXPECT_EQ(Scrolled(), 0);
  Wheel(-2);
  // Two notches at a sensitivity of 40 are 80 units.
  EXPECT_EQ(Scrolled(), 80);
  // 1000 rows in a 300 high view go no further than 700.
  for (int i = 0; i < 20; ++i) Wheel(-1);
  EXPECT_EQ(Scrolled(), 700);
  // At the end of the range the content's bottom edge meets the viewport's: 550 + 700 - 1000 =
  // 250.
  EXPECT_EQ(Content().GetScreenRect().Min.y, 250);
  // 30 notches would be 1200 units, more than the 700 scrolled, so the list stops at the top.
  Wheel(30);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysAtTheTop) {
  // Two rows are 200 high in a 300 high view, which leaves nothing to scroll in either direction.
  SpawnList(2);
  Wheel(-3);
  EXPECT_EQ(Scrolled(), 0);
  Wheel(3);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, DraggingScrollsAndCancelsTheClickOfTheRowItStartedOn) {
  SpawnList(10);
  int clicks = 0;
  FindFirstObjectByType<Button>()->GetOnClick().Subscribe(Action<>([&] { ++clicks; }));
  // Row0 covers 450..550. Within the drag threshold nothing moves.
  PointerDown({500, 500});
  PointerMove({500, 505});
  EXPECT_EQ(Scrolled(), 0);
  PointerMove({500, 600});
  // The list moves 600 - 505 = 95, not 100: the 5 px spent within the threshold are not scrolled.
  EXPECT_EQ(Scrolled(), 95);
  PointerMove({500, 2000});
  EXPECT_EQ(Scrolled(), 700);
  // This brings the list back to the top, so the release is over Row0 again. The click must still
  // not count, because a drag came between; the plain tap below does count.
  PointerMove({500, 500});
  PointerUp({500, 500});
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(clicks, 0);
  Tap({500, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheViewportClipsDrawingAndRaycasts) {
  SpawnList(10);
  std::size_t clipped = 0;
  for (const auto& draw : Graphics().Draws()) {
    if (!draw.Clip) continue;
    ++clipped;
    EXPECT_EQ(draw.Clip->Min, Vector2(300, 250));
    EXPECT_EQ(draw.Clip->Size, Vector2(400, 300));
  }
  // The scroll view's own image and every row draw inside the viewport.
  EXPECT_EQ(clipped, 11u);
  // Each clip opened while drawing must have been closed again by the end of the frame.
  EXPECT_EQ(Graphics().OpenClips(), 0u);

  // Row4 lies at 50..150, below the viewport: it is drawn clipped and cannot be hit.
  const auto hits = EventSystem::RaycastAll({500, 100});
  EXPECT_TRUE(hits.empty());
  // Row2 covers 250..350, so this point is just inside the viewport's bottom edge.
  EXPECT_EQ(EventSystem::RaycastAll({500, 260}).front()->GetName(), "Row2");
}

}  // namespace
}  // namespace Engine::Testing
