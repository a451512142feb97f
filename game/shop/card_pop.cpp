#include "game/shop/card_pop.h"

#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Shop {

ENGINE_COMPONENT(CardPop)

void CardPop::Awake() {
  _pop = UI::Pop(_amount, _duration);
  _item = GetComponent<ShopItem>();
}

void CardPop::Update() {
  const auto* skill = _item != nullptr ? _item->GetSkill().get() : nullptr;
  if (skill == nullptr) return;
  // A level up is a purchase; a level back to 0 (the reset) is not.
  if (_level >= 0 && skill->Level() > _level) _pop.Play();
  _level = skill->Level();
  if (!_pop.IsPlaying()) return;
  const float factor = _pop.Advance(Engine::Time::GetDeltaTime());
  GetTransform().SetLocalScale({factor, factor, 1.0f});
}

}  // namespace App::Scripts::Shop
