#pragma once

// A shop card pops when its skill gains a level: the card swells by _amount and settles
// over _duration, so a purchase shows on the card bought.
//
//   {"$type": "CardPop", "_amount": 0.05, "_duration": 0.3}
//
// It sits beside the card's ShopItem and follows that item's skill.

#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "game/shop/shop_item.h"
#include "game/ui/pop.h"

namespace App::Scripts::Shop {

class CardPop final : public Engine::Component {
 public:
  bool IsPopping() const { return _pop.IsPlaying(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _amount = 0.05f;
  float _duration = 0.3f;
  ShopItem* _item = nullptr;
  // The level last seen; none before the item has its skill.
  int _level = -1;
  UI::Pop _pop{_amount, _duration};

  ENGINE_FIELDS(_amount, _duration)
};

}  // namespace App::Scripts::Shop
