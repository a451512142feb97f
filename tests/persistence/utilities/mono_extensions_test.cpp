/*
 * Checks how an object's tag and layer are compared with enum members, and how text is wrapped in
 * colour markup. The tag or layer text counts as a member before it is compared, and text that
 * fits no member counts as the zero one. One table runs through both calls, since tags and layers
 * follow the same rule.
 */
#include "persistence/utilities/mono_extensions.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::MonoExtensions;

ENGINE_ENUM(Tag, int, None = 0, Player = 1, Enemy = 2)

class MonoExtensionsTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
};

class Marker final : public Engine::Component {};

TEST_F(MonoExtensionsTest, ATagOrLayerIsReadAsAMemberWithTheZeroMemberForOtherNames) {
  // "enemy" differs from Enemy in case and so reads as None, while "2" is taken by its value and
  // matches Enemy.
  const struct {
    const char* Name;
    Tag Asked;
    bool Is;
  } cases[] = {
      {"Enemy", Tag::Enemy, true},   {"Enemy", Tag::Player, false}, {"Enemy", Tag::None, false},
      {"Untagged", Tag::None, true}, {"enemy", Tag::None, true},    {"enemy", Tag::Enemy, false},
      {"2", Tag::Enemy, true},       {"", Tag::None, true},
  };
  auto* object = Engine::GameObject::Create("Zorbel");
  const auto* collider = object->AddComponent<Marker>();
  for (const auto& test : cases) {
    object->SetTag(test.Name);
    object->SetLayer(test.Name);
    EXPECT_EQ(MonoExtensions::TagIsEnum(*collider, test.Asked), test.Is)
        << test.Name << " " << Engine::ToString(test.Asked);
    EXPECT_EQ(MonoExtensions::LayerIsEnum(*collider, test.Asked), test.Is)
        << test.Name << " " << Engine::ToString(test.Asked);
  }
}

TEST(MonoExtensionsColorTest, TextIsWrappedInTheEightDigitColourMarkup) {
  // The digits are red, green, blue, alpha: 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
  // hex.
  EXPECT_EQ(MonoExtensions::ToTextColor("+15", Engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>+15</color>");
  EXPECT_EQ(MonoExtensions::ToTextColor("", Engine::Color{0, 0, 1, 0}), "<color=#0000FF00></color>");
}

}  // namespace
}  // namespace Kivo::Testing
