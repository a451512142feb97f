#pragma once

// One skill in the shop: its icon, translated title and description, its level and its
// price. While the balance covers the price the item shows bright and can be clicked;
// clicking (BuyUpgrade, bound to the item's button) pays, raises the skill's level and
// plays its sound. It follows every change of the balance, and its texts follow every
// change of language.
//
//   {"$type": "ShopItem", "_icon": {"$ref": "Icon"}, "_title": {"$ref": "Title"},
//    "_description": {"$ref": "Description"}, "_bomb": {"$ref": "Price/Amount"},
//    "_level": {"$ref": "Level/Text"}}
//
// The item's own object carries the Image that is tinted (white, or black while the price
// is out of reach), the CanvasGroup that turns it off and the AudioSource that plays the
// purchase. That image is the item's price plate and rim: the face drawn over the rest of
// it keeps the texts readable in both tints.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/services/mono_kivo.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skill.h"

namespace App::Scripts::Shop {

class ShopItem final : public Kivo::Services::MonoKivo {
 public:
  void Construct(std::shared_ptr<Services::Skills::ISkill> skill);
  void BuyUpgrade();
  const std::shared_ptr<Services::Skills::ISkill>& GetSkill() const { return _skill; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleBombUpdate(double money);
  void ShowLevel();

  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _description;
  Engine::Ref<Engine::Text> _bomb;
  Engine::Ref<Engine::Text> _level;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;
  std::shared_ptr<Services::Skills::ISkill> _skill;
  Engine::CanvasGroup* _canvasGroup = nullptr;
  Engine::Image* _shopItem = nullptr;
  Engine::AudioSource* _audio = nullptr;
  // The level the badge shows; none yet at first.
  std::int32_t _shownLevel = -1;

  ENGINE_FIELDS(_icon, _title, _description, _bomb, _level)
};

}  // namespace App::Scripts::Shop
