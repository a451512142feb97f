/*
 * Awake settles all but the movement: it detaches the text, fills it in, schedules its end and
 * nudges it aside. Update then only moves it.
 */
#include "game/enemies/text_zorbla.h"

#include "engine/os/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "persistence/numbers/numbers_extensions.h"

namespace App::Scripts::Enemies {

ENGINE_COMPONENT(TextZorbla)

void TextZorbla::Awake() {
  Engine::Transform& transform = GetTransform();
  transform.SetParent(nullptr, false);
  _skills = GetService<Services::Skills::ISkillsService>();
  if (auto* text = _text.Get()) {
    // Without a skills service the text still appears, with the formatted zero.
    text->SetText("+" + Kivo::Extensions::NumbersExtensions::ToNumsFormat(_skills ? _skills->BombPerZorbel() : 0.0));
  }
  Invoke(&TextZorbla::Destroy, _lifeTime);
  const Engine::Vector3 position = transform.GetPosition();
  const float a = Engine::Random::Range(-0.5f, 0.5f);
  const float b = Engine::Random::Range(-0.5f, 0.5f);
  // Text at (2, 1) lands between 1.5 and 2.5 across and 0.5 and 1.5 up; z becomes 0 whatever it
  // was.
  transform.SetPosition({position.x + a, position.y + b, 0.0f});
}

void TextZorbla::Update() {
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 up = transform.GetRotation() * Engine::Vector3(0.0f, 1.0f, 0.0f);
  // At speed 3, half a second carries it 1.5 units.
  transform.SetPosition(transform.GetPosition() + up * (_speed * Engine::Time::GetDeltaTime()));
}

void TextZorbla::Destroy() { Engine::Destroy(GetGameObject()); }

}  // namespace App::Scripts::Enemies
