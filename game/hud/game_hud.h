#pragma once

// The game scene's HUD window: the bomb balance, kept up to date, and the shop with one
// item per skill, in the skills service's order.
//
//   {"$type": "GameHUD", "_shopItemTemplate": "Prefabs/Game/ShopItem",
//    "_content": {"$ref": "Shop/List/Viewport/Content"}, "_bomb": {"$ref": "Balance/Amount"}}

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/object_template.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "framework/factory/i_factory_service.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/shop/shop_item.h"
#include "game/ui/windows/i_window.h"
#include "game/ui/windows/window_base.h"

namespace App::Scripts::UI {

class GameHUD final : public WindowBase, public IWindow {
 public:
  // Fills the shop; the UI service calls it right after creating the window.
  void Construct() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleBombUpdate(double money);

  Engine::Prefab<Shop::ShopItem> _shopItemTemplate;
  Engine::Ref<Engine::Transform> _content;
  Engine::Ref<Engine::Text> _bomb;
  std::shared_ptr<Services::Skills::ISkillsService> _skills;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  std::shared_ptr<Services::Currency::ICurrencyService> _currency;

  ENGINE_FIELDS(_shopItemTemplate, _content, _bomb)
};

}  // namespace App::Scripts::UI
