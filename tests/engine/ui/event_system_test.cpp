/*
 * Checks how the pointer finds graphics and how presses, releases and clicks reach buttons. Tests
 * spawn a menu, add an event system where one is needed and send pointer input through the
 * fixture's helpers. TapProbe stands for game code and records, during its Update, what the event
 * system says about the press of that same frame, so the UI must have handled the press before
 * components update. Raycasts can be asked for without an event system, but without one nothing
 * counts as over the UI.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// What a game's tap handler sees in its Update: whether this frame's press is the UI's.
class TapProbe : public Component {
 public:
  // This and ButtonPressed grow together, one entry for each frame with a press, so equal indices
  // describe the same press.
  std::vector<bool> PressesOverUi;
  std::vector<bool> ButtonPressed;
  // May stay empty, in which case false is recorded for the button.
  Ref<Button> Watched;

 protected:
  void Update() override {
    // Frames without a new press add nothing, so the tests can compare whole lists.
    if (!Input::GetPrimaryPointerDown()) return;
    const EventSystem* events = EventSystem::GetCurrent();
    // There may be no current event system; that counts as not over the UI.
    PressesOverUi.push_back(events != nullptr && events->IsPointerOverGameObject());
    ButtonPressed.push_back(Watched && Watched->IsPressed());
  }
};
ENGINE_COMPONENT(TapProbe)

// A full-screen backdrop, a 200 x 100 button in the middle (400..600, 350..450) with a
// label over all of it, and a 100 x 100 decoration at the bottom left that takes no
// raycasts.
constexpr std::string_view kMenu = R"({"$type": "GameObject", "name": "Menu",
  "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
  "children": [
    {"name": "Backdrop", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
     "components": [{"$type": "Image"}]},
    {"name": "Play", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
     "components": [{"$type": "Image"}, {"$type": "Button"}],
     "children": [{"name": "Label", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
                   "components": [{"$type": "Text", "Text": "Play"}]}]},
    {"name": "Decoration", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0]},
     "components": [{"$type": "Image", "RaycastTarget": false}]}]})";

// Unlike the button fixtures this one has no event system from the start, because some tests
// depend on its absence; those that need one call AddEventSystem.
class EventSystemTest : public UiFixture {
 protected:
  EventSystem& AddEventSystem() { return *GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

  static std::vector<std::string> HitNames(const Vector2& point) {
    std::vector<std::string> names;
    // Names are kept in hit order, topmost first, the reverse of the drawing order.
    for (const Graphic* hit : EventSystem::RaycastAll(point)) names.push_back(hit->GetName());
    return names;
  }

  GameObject& Child(GameObject& root, std::string_view path) { return root.GetTransform().Find(path)->GetGameObject(); }
};

TEST_F(EventSystemTest, RaycastsFindTheGraphicsUnderThePointerTopmostFirst) {
  Spawn("Menu", kMenu);
  EXPECT_EQ(HitNames({500, 400}), (std::vector<std::string>{"Label", "Play", "Backdrop"}));
  // 650 is past the button's right edge at 600, which leaves the backdrop.
  EXPECT_EQ(HitNames({650, 400}), std::vector<std::string>{"Backdrop"});
  // The decoration covers this point and is drawn later, but it is not a raycast target.
  EXPECT_EQ(HitNames({50, 50}), std::vector<std::string>{"Backdrop"});
  // Beyond the right edge of the 1000 wide screen, where even the backdrop ends.
  EXPECT_TRUE(HitNames({1200, 400}).empty());
}

TEST_F(EventSystemTest, HigherCanvasesComeFirstUnlessTheirGroupLetsThePointerThrough) {
  Spawn("Menu", kMenu);
  // The group sits on Glass but also covers its child Sticker, so neither may be hit at first
  // although their canvas is on top.
  GameObject* overlay = Spawn("Overlay", R"({"$type": "GameObject", "name": "Overlay",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas", "SortingOrder": 3}],
    "children": [{"name": "Glass", "transform": {"$type": "RectTransform", "SizeDelta": [300, 300]},
                  "components": [{"$type": "CanvasGroup", "BlocksRaycasts": false}, {"$type": "Image"}],
                  "children": [{"name": "Sticker", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Image"}]}]}]})");
  EXPECT_EQ(HitNames({500, 400}).front(), "Label");
  overlay->GetTransform().Find("Glass")->GetGameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  // The child comes before its parent, and the whole higher canvas before the menu.
  EXPECT_EQ(HitNames({500, 400}), (std::vector<std::string>{"Sticker", "Glass", "Label", "Play", "Backdrop"}));
  // The menu's template sets no order; -1 puts the overlay beneath it.
  overlay->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(HitNames({500, 400}).front(), "Label");
}

TEST_F(EventSystemTest, APressOnAButtonIsOverTheUiInTheFrameItGoesDown) {
  // This menu has no backdrop, so a tap beside the button really misses the UI.
  GameObject* menu = Spawn("Menu", R"({"$type": "GameObject", "name": "Menu",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
    "children": [{"name": "Play", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
                  "components": [{"$type": "Image"}, {"$type": "Button"}]}]})");
  AddEventSystem();
  auto* probe = GameObject::Create("Game")->AddComponent<TapProbe>();
  probe->Watched = Child(*menu, "Play").GetComponent<Button>();
  Tap({500, 400});
  Tap({100, 100});
  // One entry per tap: the first on the button, the second at (100, 100) on nothing.
  EXPECT_EQ(probe->PressesOverUi, (std::vector<bool>{true, false}));
  EXPECT_EQ(probe->ButtonPressed, (std::vector<bool>{true, false}));
}

TEST_F(EventSystemTest, APressWhereThePointerRestsSeesTheUiAsItIsNow) {
  GameObject* menu = Spawn("Menu", kMenu);
  EventSystem& events = AddEventSystem();
  auto* probe = GameObject::Create("Game")->AddComponent<TapProbe>();
  int clicks = 0;
  Child(*menu, "Play").GetComponent<Button>()->GetOnClick().Subscribe(Action<>([&] { ++clicks; }));
  // Rests the pointer on the button first, so that the later taps at this point involve no
  // movement.
  PointerMove({500, 400});
  EXPECT_TRUE(events.IsPointerOverGameObject());

  // The menu goes while the pointer rests on it; the press there finds nothing.
  menu->SetActive(false);
  Frame();
  // The pointer has not moved since the menu went, so a result remembered from the last move would
  // wrongly report the button. The press has to look again.
  Tap({500, 400});
  EXPECT_EQ(probe->PressesOverUi, std::vector<bool>{false});
  EXPECT_EQ(clicks, 0);
  // It comes back under the resting pointer: the next press is the button's.
  menu->SetActive(true);
  Frame();
  Tap({500, 400});
  // The list still holds the earlier miss, and the new press is added after it.
  EXPECT_EQ(probe->PressesOverUi, (std::vector<bool>{false, true}));
  EXPECT_EQ(clicks, 1);
  // Moves are looked up too: off the canvas, then back over the backdrop.
  PointerMove({1200, 400});
  EXPECT_FALSE(events.IsPointerOverGameObject());
  PointerMove({50, 50});
  EXPECT_TRUE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, WithoutAnEventSystemNothingIsOverTheUi) {
  Spawn("Menu", kMenu);
  auto* probe = GameObject::Create("Game")->AddComponent<TapProbe>();
  Tap({500, 400});
  EXPECT_EQ(EventSystem::GetCurrent(), nullptr);
  EXPECT_EQ(probe->PressesOverUi, std::vector<bool>{false});

  EventSystem& events = AddEventSystem();
  EXPECT_EQ(EventSystem::GetCurrent(), &events);
  // Disabling is enough to give up being the current one; the object still exists.
  events.SetEnabled(false);
  EXPECT_EQ(EventSystem::GetCurrent(), nullptr);
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameButton) {
  GameObject* menu = Spawn("Menu", kMenu);
  EventSystem& events = AddEventSystem();
  int clicks = 0;
  auto* play = Child(*menu, "Play").GetComponent<Button>();
  play->GetOnClick().Subscribe(Action<>([&] { ++clicks; }));

  Tap({500, 400});
  EXPECT_EQ(clicks, 1);
  // Released beside the button: no click, and the button lets go.
  PointerDown({500, 400});
  EXPECT_TRUE(play->IsPressed());
  // (700, 400) is still over the backdrop, so being over some graphic is not enough for a click.
  PointerUp({700, 400});
  EXPECT_FALSE(play->IsPressed());
  EXPECT_EQ(clicks, 1);
  // Pressed beside it and released over it: no click either.
  PointerDown({700, 400});
  PointerUp({500, 400});
  EXPECT_EQ(clicks, 1);
  // An event system that stops lets go of the button it held.
  PointerDown({500, 400});
  events.SetEnabled(false);
  EXPECT_FALSE(play->IsPressed());
  events.SetEnabled(true);
  // The press was dropped when the system was disabled, so this release has nothing to complete.
  PointerUp({500, 400});
  EXPECT_EQ(clicks, 1);
  // Leaving and coming back before the release still clicks; so does a press and
  // release inside one frame.
  PointerDown({450, 400});
  // 600 is above the button's top edge at 450. The release lands on another point of the same
  // button, which is enough.
  PointerMove({450, 600});
  PointerUp({550, 420});
  // The position is set before the press, so that the press is looked up at the button.
  Frame([] {
    Input::SetPointerPosition({500, 400});
    Input::PressPointer();
    Input::ReleasePointer();
  });
  // One from the first tap, one from the drag out and back, one from the single frame.
  EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, EveryButtonsClickIsHeardByTheAnyClickListenersBeforeItsOwnHandlers) {
  GameObject* menu = Spawn("Menu", kMenu);
  AddEventSystem();
  std::vector<std::string> heard;
  auto* play = Child(*menu, "Play").GetComponent<Button>();
  // Subscribed before the any-click listener, so the expected order cannot come from the order of
  // subscription.
  play->GetOnClick().Subscribe(Action<>([&] { heard.emplace_back("Play"); }));
  // Kept in a variable because the same action is needed again to unsubscribe.
  const Action<> anyClick([&] { heard.emplace_back("any"); });
  Button::GetOnAnyClick().Subscribe(anyClick);

  Tap({500, 400});
  play->SetInteractable(false);
  Tap({500, 400});
  play->SetInteractable(true);
  // The event is static and outlives this test, while the action refers to the local list; it must
  // be removed before the list goes.
  Button::GetOnAnyClick().Unsubscribe(anyClick);
  Tap({500, 400});
  // The first tap gives "any" and "Play", the second nothing, and the third only "Play" as the
  // listener has gone.
  EXPECT_EQ(heard, (std::vector<std::string>{"any", "Play", "Play"})) << "a button that does not answer is not heard";
}

TEST_F(EventSystemTest, ButtonsUnderANonInteractableGroupDoNotAnswerButStillCatchThePointer) {
  GameObject* menu = Spawn("Menu", kMenu);
  AddEventSystem();
  int clicks = 0;
  auto* play = Child(*menu, "Play").GetComponent<Button>();
  play->GetOnClick().Subscribe(Action<>([&] { ++clicks; }));
  // Sits on the menu's root, so it reaches the button through its ancestors.
  auto* group = menu->AddComponent<CanvasGroup>();
  group->SetInteractable(false);

  PointerDown({500, 400});
  EXPECT_FALSE(play->IsPressed());
  EXPECT_TRUE(EventSystem::GetCurrent()->IsPointerOverGameObject());
  PointerUp({500, 400});
  EXPECT_EQ(clicks, 0);

  // Now the group allows input and the button itself refuses it: either one alone is enough to
  // stop a click.
  group->SetInteractable(true);
  play->SetInteractable(false);
  Tap({500, 400});
  EXPECT_EQ(clicks, 0);
  play->SetInteractable(true);
  Tap({500, 400});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::Testing
