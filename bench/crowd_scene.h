#pragma once

// The scene the game grows into, for the frame benchmarks: characters walked along lanes
// by their transforms on kinematic bodies, dynamic bodies falling on them (dropped again
// from the top a while after they fell), and a HUD canvas of labels, some of which change
// every frame. Built in code, with the engine's own components and a few small ones here.
//
//   Engine::Application app(options);
//   Engine::Backends::InstallAll(app, false);
//   Bench::BuildCrowdScene({});
//   app.RunFrames(100);

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/os/random.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Bench {

struct CrowdSceneSize {
  int Walkers = 300;
  int Falling = 30;
  int Labels = 20;
  // Labels whose text changes every frame (a score, a timer).
  int ChangingLabels = 5;
  // Half the width the lanes span, in world units; the camera sees about 2.8 either side.
  float HalfWidth = 12.0f;
};

// Walks its object to and fro along its lane by moving the transform, as game code does.
class Walker final : public Engine::Component {
 public:
  void Configure(float speed, float halfWidth) {
    _speed = speed;
    _halfWidth = halfWidth;
  }

 protected:
  void Update() override {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.GetPosition();
    position.x += _speed * Engine::Time::GetDeltaTime();
    if (position.x > _halfWidth || position.x < -_halfWidth) _speed = -_speed;
    transform.SetPosition(position);
  }

 private:
  float _speed = 1.0f;
  float _halfWidth = 10.0f;
};

// Drops its object again from the top once it has been falling (and lying) a while.
class Faller final : public Engine::Component {
 public:
  void Configure(float halfWidth, float delay) {
    _halfWidth = halfWidth;
    _left = delay;
  }

 protected:
  void Update() override {
    _left -= Engine::Time::GetDeltaTime();
    if (_left > 0) return;
    _left = kLifetime;
    GetTransform().SetPosition({Engine::Random::Range(-_halfWidth, _halfWidth), 6.0f, 0.0f});
    if (auto* body = GetComponent<Engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
  }

 private:
  static constexpr float kLifetime = 3.0f;
  float _halfWidth = 10.0f;
  float _left = 0.0f;
};

// Rewrites its labels every frame, as a HUD showing a score and a timer does.
class LabelTicker final : public Engine::Component {
 public:
  void Add(Engine::Text& label) { _labels.push_back(&label); }

 protected:
  void Update() override {
    ++_frame;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
      _labels[i]->SetText(fmt::format("Score <color=#FFD54FFF>{}</color>", _frame * 7 + static_cast<int>(i)));
    }
  }

 private:
  std::vector<Engine::Text*> _labels;
  int _frame = 0;
};

inline Engine::GameObject& CreateObject(const std::string& name, std::unique_ptr<Engine::Transform> transform = nullptr,
                                        Engine::Transform* parent = nullptr) {
  Engine::World& world = *Engine::World::Current();
  Engine::GameObject& object = world.CreateGameObject(name, world.GetActiveScene(), std::move(transform));
  if (parent != nullptr) object.GetTransform().SetParent(parent, false);
  world.Awaken(object);
  return object;
}

inline Engine::SpriteRenderer& AddSprite(Engine::GameObject& object, const char* sprite, int order) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(Engine::Resources::Load<Engine::Sprite>(sprite));
  renderer->SetSortingOrder(order);
  return *renderer;
}

inline void BuildWorld(const CrowdSceneSize& size) {
  auto* camera = CreateObject("Main Camera").AddComponent<Engine::Camera>();
  camera->GetGameObject().SetTag("MainCamera");
  camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

  Engine::GameObject& ground = CreateObject("Ground");
  ground.GetTransform().SetPosition({0.0f, -4.6f, 0.0f});
  ground.AddComponent<Engine::BoxCollider2D>()->SetSize({2.0f * size.HalfWidth + 2.0f, 0.4f});

  constexpr int kLanes = 6;
  for (int i = 0; i < size.Walkers; ++i) {
    Engine::GameObject& walker = CreateObject("Walker");
    const float lane = static_cast<float>(i % kLanes);
    walker.GetTransform().SetPosition(
        {Engine::Random::Range(-size.HalfWidth, size.HalfWidth), -4.0f + 0.9f * lane, 0.0f});
    walker.GetTransform().SetLocalScale({0.25f, 0.25f, 1.0f});
    AddSprite(walker, "Sprites/Character", 2);
    walker.AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    walker.AddComponent<Engine::BoxCollider2D>()->SetSize({1.2f, 1.6f});
    walker.AddComponent<Walker>()->Configure(Engine::Random::Range(0.5f, 1.5f) * (i % 2 == 0 ? 1.0f : -1.0f),
                                             size.HalfWidth);
  }
  for (int i = 0; i < size.Falling; ++i) {
    Engine::GameObject& body = CreateObject("Falling");
    body.GetTransform().SetPosition({Engine::Random::Range(-size.HalfWidth, size.HalfWidth), 6.0f, 0.0f});
    body.GetTransform().SetLocalScale({0.2f, 0.2f, 1.0f});
    AddSprite(body, "Sprites/Bomb", 3);
    body.AddComponent<Engine::Rigidbody2D>();
    body.AddComponent<Engine::CircleCollider2D>()->SetRadius(0.5f);
    body.AddComponent<Faller>()->Configure(size.HalfWidth, 0.1f * static_cast<float>(i));
  }
}

inline void BuildHud(const CrowdSceneSize& size) {
  CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
  Engine::GameObject& canvasObject = CreateObject("Hud", std::make_unique<Engine::RectTransform>());
  auto* canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas->SetReferenceResolution({1080.0f, 1920.0f});
  canvas->SetMatchWidthOrHeight(0.5f);
  auto* ticker = canvasObject.AddComponent<LabelTicker>();
  for (int i = 0; i < size.Labels; ++i) {
    Engine::GameObject& label =
        CreateObject("Label", std::make_unique<Engine::RectTransform>(), &canvasObject.GetTransform());
    auto& rect = static_cast<Engine::RectTransform&>(label.GetTransform());
    const float column = static_cast<float>(i % 2);
    rect.SetAnchorMin({0.5f * column, 1.0f});
    rect.SetAnchorMax({0.5f * column + 0.5f, 1.0f});
    rect.SetSizeDelta({-20.0f, 80.0f});
    rect.SetAnchoredPosition({0.0f, -60.0f - 90.0f * static_cast<float>(i / 2)});
    auto* text = label.AddComponent<Engine::Text>();
    text->SetText("Label " + std::to_string(i));
    text->SetFontSize(40.0f);
    text->SetRaycastTarget(false);
    if (i < size.ChangingLabels) ticker->Add(*text);
  }
}

inline void BuildCrowdScene(const CrowdSceneSize& size) {
  Engine::Random::InitState(5);
  BuildWorld(size);
  BuildHud(size);
}

}  // namespace Bench
