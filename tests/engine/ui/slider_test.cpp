/*
 * Checks that a slider keeps its value within its range, reports changes, places its fill and
 * handle by the value, and follows the pointer. SetUp spawns the slider from the template and
 * subscribes to it, and the values reported from then on gather in Heard, which tests compare as a
 * whole to catch both lost and extra reports. Only the pointer test adds an EventSystem; the
 * others set the value by calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// A 400 x 40 slider at 300..700 x 380..420 whose fill area leaves 50 units each side,
// so the pointer is measured from 350 to 650; its 40 x 60 handle rides on the fill area.
constexpr std::string_view kVolume = R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
  "components": [{"$type": "Canvas"}],
  "children": [{"name": "Volume", "transform": {"$type": "RectTransform", "SizeDelta": [400, 40]},
                "components": [{"$type": "Image"},
                               {"$type": "Slider", "MinValue": 10, "MaxValue": 110, "Value": 500, "FillRect": {"$ref": "Volume/Area/Fill"},
                                "HandleRect": {"$ref": "Volume/Area/Handle"}}],
                "children": [{"name": "Area", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-100, 0]},
                              "children": [{"name": "Fill", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0.3, 1], "SizeDelta": [0, 0]},
                                            "components": [{"$type": "Image"}]},
                                           {"name": "Handle", "transform": {"$type": "RectTransform", "AnchorMin": [0.3, 0], "AnchorMax": [0.3, 1], "SizeDelta": [40, 20]},
                                            "components": [{"$type": "Image"}]}]}]}]})";

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base class starts the application, which Spawn needs.
    UiFixture::SetUp();
    GameObject* canvas = Spawn("Volume", kVolume);
    _slider = canvas->GetTransform().Find("Volume")->GetGameObject().GetComponent<Slider>();
    // Subscribed only after the spawn, so Heard starts with the first change a test makes and not
    // with the template's value.
    _slider->GetOnValueChanged().Subscribe(Action<float>([this](float value) { Heard.push_back(value); }));
  }

  Slider& Volume() { return *_slider; }
  // The fill's right edge as a fraction of the fill area: 0 at the minimum, 1 at the maximum.
  float FillEnd() const { return _slider->GetFillRect()->GetAnchorMax().x; }

  std::vector<float> Heard;

 private:
  Slider* _slider = nullptr;
};

TEST_F(SliderTest, TheTemplateValueIsClampedAndTheFillFollowsIt) {
  // The template asks for 500, which becomes the maximum of 110. The fill's right anchor of 0.3 in
  // the template is replaced by (110 - 10) / 100 = 1.
  EXPECT_EQ(Volume().GetValue(), 110);
  EXPECT_EQ(FillEnd(), 1.0f);
  EXPECT_EQ(Volume().GetFillRect()->GetAnchorMin().x, 0.0f);
}

TEST_F(SliderTest, SetValueClampsToTheRangeAndReportsEachChange) {
  struct Case {
    float Set;
    float Expected;
  };
  // 150 comes twice because the second set changes nothing and must not be reported: five sets
  // give four entries in Heard.
  for (const Case c : {Case{35, 35}, Case{-5, 10}, Case{150, 110}, Case{150, 110}, Case{60, 60}}) {
    Volume().SetValue(c.Set);
    EXPECT_EQ(Volume().GetValue(), c.Expected) << "set " << c.Set;
    // For example, 35 lies (35 - 10) / 100 = 0.25 of the way along.
    EXPECT_FLOAT_EQ(FillEnd(), (c.Expected - 10) / 100) << "set " << c.Set;
  }
  EXPECT_EQ(Heard, (std::vector<float>{35, 10, 110, 60}));

  // Lowering the maximum below the current 60 pulls the value down to 50 and reports it. The
  // silent set to 20 then adds nothing, so 50 stays the last value heard.
  Volume().SetMaxValue(50);
  EXPECT_EQ(Volume().GetValue(), 50);
  EXPECT_FLOAT_EQ(FillEnd(), 1.0f);
  Volume().SetValueWithoutNotify(20);
  EXPECT_EQ(Heard.back(), 50);
}

TEST_F(SliderTest, TheHandleIsCentredOnTheValueAtBothEndsAndBetween) {
  const RectTransform& handle = *Volume().GetHandleRect();
  for (const float value : {10.0f, 35.0f, 110.0f}) {
    Volume().SetValue(value);
    Frame();
    const ScreenRect rect = handle.GetScreenRect();
    // The fill area starts at 350 and is 300 wide, so 35 puts the centre at 350 + 300 * 0.25 =
    // 425.
    const float expectedCentre = 350 + 300 * (value - 10) / 100;
    EXPECT_FLOAT_EQ(rect.Min.x + rect.Size.x / 2, expectedCentre) << "value " << value;
    // The height is the area's 40 plus the handle's delta of 20. The width is its delta alone, as
    // both x anchors are the same.
    EXPECT_EQ(rect.Size, Vector2(40, 60)) << "value " << value;
  }
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueWhereThePointerIs) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  PointerDown({425, 400});
  // (425 - 350) / 300 is a quarter of the range: 10 + 25 = 35.
  EXPECT_FLOAT_EQ(Volume().GetValue(), 35);
  // A y of 300 is below the slider, but the drag goes on and only x counts: 225 / 300 gives 85.
  PointerMove({575, 300});
  EXPECT_FLOAT_EQ(Volume().GetValue(), 85);
  // Past the right end at 650 the value stops at the maximum.
  PointerMove({900, 300});
  EXPECT_FLOAT_EQ(Volume().GetValue(), 110);
  PointerUp({900, 300});

  // Neither a press nor a drag may change the value now, and Heard gets no further entry.
  Volume().SetInteractable(false);
  PointerDown({425, 400});
  PointerMove({500, 400});
  PointerUp({500, 400});
  EXPECT_FLOAT_EQ(Volume().GetValue(), 110);
  EXPECT_EQ(Heard, (std::vector<float>{35, 85, 110}));
}

}  // namespace
}  // namespace Engine::Testing
