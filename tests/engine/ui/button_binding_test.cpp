/*
 * Checks buttons whose click handlers are named in a template by target, component and method,
 * next to listeners subscribed from code. ShopTemplate builds a shop around a given list of
 * bindings, SpawnShop instantiates it and hands back the counter, and taps at the button's centre
 * then drive the handlers. Results are read from counters on the component, or from static totals
 * once the component may be gone. The event system added in SetUp has to exist before a tap can
 * reach a button.
 */
#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/method_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

class ShopCounter : public Component {
 public:
  // Every purchase of every counter, which outlives them.
  static inline int AllBought = 0;
  // Counts for this counter alone; readable only while the component lives.
  int Bought = 0;
  int Closed = 0;
  void OnBuy() {
    ++Bought;
    ++AllBought;
  }
  void OnClose() { ++Closed; }
};
// Registration lets a template name the component and its two operations as strings. The names
// listed here also appear in the message about an unknown operation.
ENGINE_COMPONENT(ShopCounter)
ENGINE_METHODS(ShopCounter, OnBuy, OnClose)

class ClickListener : public Component {
 public:
  // Static so that it can still be read after the listener is destroyed.
  static inline int AllHeard = 0;
  void Listen(Button& button) { button.GetOnClick().Subscribe(ENGINE_ACTION(&ClickListener::OnClicked)); }

 private:
  void OnClicked() { ++AllHeard; }
};
ENGINE_COMPONENT(ClickListener)

// A shop whose counter sits beside the canvas; the buy button (400..600, 350..450)
// carries the bindings given.
std::string ShopTemplate(const std::string& bindings) {
  // The bindings are pasted in unquoted as the value of "OnClick", so they must be a complete JSON
  // array. Targets such as "Counter" are paths from the shop's root, not from the button.
  return R"({"$type": "GameObject", "name": "Shop",
    "children": [
      {"name": "Counter", "components": [{"$type": "ShopCounter"}]},
      {"name": "Canvas", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
       "children": [{"name": "Buy", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
                     "components": [{"$type": "Image"}, {"$type": "Button", "OnClick": )" +
         bindings + "}]}]}]}";
}

class ButtonBindingTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  ShopCounter* SpawnShop(const std::string& bindings) {
    GameObject* shop = Spawn("Shop", ShopTemplate(bindings));
    // A failed spawn gives null, which the tests stop on with ASSERT_NE before using the counter.
    return shop ? shop->GetTransform().Find("Counter")->GetGameObject().GetComponent<ShopCounter>() : nullptr;
  }
};

TEST_F(ButtonBindingTest, AClickRunsTheBoundOperationOnce) {
  ShopCounter* counter = SpawnShop(R"([{"target": {"$ref": "Counter"}, "component": "ShopCounter", "method": "OnBuy"}])");
  ASSERT_NE(counter, nullptr);
  Tap({500, 400});
  EXPECT_EQ(counter->Bought, 1);
  Tap({500, 400});
  // 800 lies right of the button's edge at 600, so three taps make two purchases.
  Tap({800, 400});
  EXPECT_EQ(counter->Bought, 2);
  EXPECT_EQ(counter->Closed, 0);
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

TEST_F(ButtonBindingTest, AnUnknownOperationIsReportedAndTheOtherBindingsStay) {
  // Binding 0 names a wrong method, 2 a target without the component and 3 an unregistered
  // component. Only binding 1 can be resolved, and a bad one before it must not drop it.
  ShopCounter* counter = SpawnShop(R"([
    {"target": {"$ref": "Counter"}, "component": "ShopCounter", "method": "OnBuyy"},
    {"target": {"$ref": "Counter"}, "component": "ShopCounter", "method": "OnClose"},
    {"target": {"$ref": "Canvas"}, "component": "ShopCounter", "method": "OnBuy"},
    {"target": {"$ref": "Counter"}, "component": "Wallet", "method": "OnBuy"}])");
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(Captured().Contains(
      "Template 'UI/Shop': Button on 'Buy': 'OnClick': binding 0: no operation 'OnBuyy' on ShopCounter (it has: OnBuy, OnClose)"));
  EXPECT_TRUE(Captured().Contains("binding 2: no ShopCounter on 'Canvas'"));
  EXPECT_TRUE(Captured().Contains("binding 3: no operations registered for component 'Wallet'"));
  Tap({500, 400});
  EXPECT_EQ(counter->Closed, 1);
  EXPECT_EQ(counter->Bought, 0);
}

TEST_F(ButtonBindingTest, BindingsAndListenersStopWhenTheirComponentIsGone) {
  ShopCounter* counter = SpawnShop(R"([{"target": {"$ref": "Counter"}, "component": "ShopCounter", "method": "OnBuy"}])");
  ASSERT_NE(counter, nullptr);
  // The totals are static and keep what earlier tests in the same process added, so they start
  // again from zero here.
  ShopCounter::AllBought = 0;
  ClickListener::AllHeard = 0;
  auto* button = FindFirstObjectByType<Button>();
  auto* listener = GameObject::Create("Listener")->AddComponent<ClickListener>();
  listener->Listen(*button);
  Tap({500, 400});
  EXPECT_EQ(ClickListener::AllHeard, 1);
  EXPECT_EQ(ShopCounter::AllBought, 1);

  Destroy(*listener);
  Destroy(*counter);
  // A frame passes so that the next tap meets a scene without the two components.
  Frame();
  Tap({500, 400});
  // Both component pointers are dangling by now; only the static totals may be read.
  EXPECT_EQ(ClickListener::AllHeard, 1);
  EXPECT_EQ(ShopCounter::AllBought, 1);
}

}  // namespace
}  // namespace Engine::Testing
