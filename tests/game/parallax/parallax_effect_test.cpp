/*
 * Runs ParallaxEffect on sprite layers and reads back how far it has shifted the texture of each
 * layer's material. Layer writes a prefab with a SpriteRenderer and the given effect, loads it and
 * instantiates it. Advancing the app then moves the x offset, counted in texture widths, by speed
 * times seconds.
 */
#include "game/parallax/parallax_effect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"

namespace App::Testing {
namespace {

using ::testing::ElementsAre;

class ParallaxEffectTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override {
    // The sprites have to be in place before a layer's JSON refers to them.
    CopyProjectResources("Sprites");
    StartApplication();
  }

  // A layer of the project's hills, all sharing one sprite; `effect` is the
  // ParallaxEffect's JSON.
  Engine::SpriteRenderer* Layer(const std::string& effect) {
    // Each call gets a path of its own, so that several layers in one test don't overwrite each
    // other's prefab.
    const std::string path = "Prefabs/Layer" + std::to_string(++_layers);
    WriteResource(path + ".json", R"({"$type": "GameObject", "name": "Layer", "components": [
      {"$type": "SpriteRenderer", "Sprite": "Sprites/ParallaxHills"}, )" +
                                      effect + "]}");
    auto layer = Engine::Resources::Load<Engine::ObjectTemplate>(path);
    return Engine::Instantiate(*layer)->GetComponent<Engine::SpriteRenderer>();
  }
  static float Offset(const Engine::SpriteRenderer* layer) { return layer->GetMaterial().GetTextureOffset().x; }

 private:
  int _layers = 0;
};

TEST_F(ParallaxEffectTest, TheDefaultSpeedScrollsOneTextureWidthInFiveSeconds) {
  auto* layer = Layer(R"({"$type": "ParallaxEffect"})");
  App().Advance(5);
  // One width in 5 s makes the default speed 0.2 per second; the slack takes up the rounding of
  // many small frame steps.
  EXPECT_NEAR(Offset(layer), 1.0f, 1e-3f);
  EXPECT_EQ(layer->GetMaterial().GetTextureOffset().y, 0.0f);
  App().Advance(5);
  EXPECT_NEAR(Offset(layer), 2.0f, 1e-3f) << "the offset keeps growing; the texture repeats";
}

TEST_F(ParallaxEffectTest, LayersScrollAtTheirOwnSpeedsAndASpeedOfZeroStandsStill) {
  auto* still = Layer(R"({"$type": "ParallaxEffect", "_speed": 0})");
  auto* slow = Layer(R"({"$type": "ParallaxEffect", "_speed": 0.05})");
  auto* fast = Layer(R"({"$type": "ParallaxEffect", "_speed": 0.5})");
  App().Advance(2);
  EXPECT_EQ(Offset(still), 0.0f);
  // 0.05 * 2 s = 0.1 widths, and for the fast layer 0.5 * 2 s = 1.0.
  EXPECT_NEAR(Offset(slow), 0.1f, 1e-3f);
  EXPECT_NEAR(Offset(fast), 1.0f, 1e-3f);
}

TEST_F(ParallaxEffectTest, AnObjectWithoutASpriteRendererIsReportedAndLeftAlone) {
  Engine::GameObject* object = Engine::GameObject::Create("Sky");
  object->AddComponent<Scripts::Parallax::ParallaxEffect>();
  App().RunFrames(3);
  // ElementsAre accepts exactly one line, so the warning must not come again in each of the three
  // frames.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning),
              ElementsAre("ParallaxEffect on 'Sky' has no SpriteRenderer to scroll"));
}

}  // namespace
}  // namespace App::Testing
