#pragma once

// The render benchmarks' scene: a camera and 1,000 rotated sprites scattered over its
// view, in a few sorting orders, every tenth scrolling its texture (unless told not to:
// a scrolled texture is drawn in up to four quads, for a floor that draws one per sprite).
//
//   Bench::BuildSpriteScene();
//   app.RunFrame();

#include <random>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace Bench {

constexpr int kSprites = 1000;
constexpr const char* kSpriteImages[] = {"Sprites/Bomb", "Sprites/Character", "Sprites/Background"};

inline void BuildSpriteScene(bool scrolling = true) {
  Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-2.8f, 2.8f);
  std::uniform_real_distribution<float> y(-5.0f, 5.0f);
  std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
  for (int i = 0; i < kSprites; ++i) {
    auto* object = Engine::GameObject::Create("Sprite");
    object->GetTransform().SetPosition({x(random), y(random), 0});
    object->GetTransform().SetRotation(Engine::RotationZ(angle(random)));
    object->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Resources::Load<Engine::Sprite>(kSpriteImages[i % 3]));
    renderer->SetSortingOrder(i % 5);
    if (scrolling && i % 10 == 0) renderer->GetMaterial().SetTextureOffset({0.5f, 0.25f});
  }
}

}  // namespace Bench
