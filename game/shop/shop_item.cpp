/*
 * Binds one shop card to one skill and keeps it in step with the balance. Awake collects the
 * components on the card's object, which Construct and the later updates then use. Construct fills
 * in the fixed parts and subscribes to the balance; each change then redraws price, tint and level
 * through HandleBombUpdate, and a purchase ends in the same method.
 */
#include "game/shop/shop_item.h"

#include <string>
#include <vector>

#include "device/localization/localized_text.h"
#include "engine/core/event.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/method_registry.h"
#include "game/data/localization_constants.h"
#include "game/tally/run_tally.h"
#include "persistence/numbers/numbers_extensions.h"
#include "persistence/translations/localization_extensions.h"

namespace App::Scripts::Shop {

ENGINE_COMPONENT(ShopItem)
ENGINE_METHODS(ShopItem, BuyUpgrade)

using Kivo::Services::Localization::LocalizedText;

namespace {

void ShowTranslation(const Engine::Ref<Engine::Text>& label, std::string key, std::vector<std::string> args = {}) {
  if (auto* text = label.Get()) LocalizedText::On(*text).SetKey(std::move(key), std::move(args));
}

}  // namespace

void ShopItem::Awake() {
  _currency = GetService<Services::Currency::ICurrencyService>();
  _canvasGroup = GetComponent<Engine::CanvasGroup>();
  _shopItem = GetComponent<Engine::Image>();
  _audio = GetComponent<Engine::AudioSource>();
}

void ShopItem::Construct(std::shared_ptr<Services::Skills::ISkill> skill) {
  _skill = std::move(skill);
  // Without a skill the card never subscribes, so HandleBombUpdate and ShowLevel can rely on
  // _skill being set.
  if (!_skill) return;
  if (auto* icon = _icon.Get()) icon->SetSprite(_skill->Icon());
  const std::string key = Engine::ToString(_skill->SkillId());
  ShowTranslation(_title, key);
  ShowTranslation(_description, key + Data::LocalizationConstants::DescriptionSuffix);
  ShowLevel();
  if (_audio != nullptr) _audio->Clip = _skill->Audio();
  if (!_currency) return;
  _currency->OnBombUpdate().Subscribe(ENGINE_ACTION(&ShopItem::HandleBombUpdate));
  HandleBombUpdate(_currency->Bomb());
}

void ShopItem::HandleBombUpdate(double money) {
  const double price = _skill->GetPrice();
  // A balance equal to the price is enough: 50 buys an item that costs 50.
  const bool affordable = price <= money;
  if (_shopItem != nullptr) _shopItem->SetColor(affordable ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1});
  if (_canvasGroup != nullptr) _canvasGroup->SetInteractable(affordable);
  if (auto* bomb = _bomb.Get()) bomb->SetText(Kivo::Extensions::NumbersExtensions::ToNumsFormat(price));
  ShowLevel();
}

void ShopItem::ShowLevel() {
  // _shownLevel starts at -1, so level 0 is still drawn the first time; after that, balance
  // changes that leave the level alone skip the text.
  if (_skill->Level() == _shownLevel) return;
  _shownLevel = _skill->Level();
  ShowTranslation(_level, Data::LocalizationConstants::SkillLevel, {std::to_string(_shownLevel)});
}

void ShopItem::BuyUpgrade() {
  // The payment is tried last, so nothing is taken without a skill; a refused payment ends here,
  // before the count, the level and the sound.
  if (!_skill || !_currency || !_currency->SubBomb(_skill->GetPrice())) return;
  Tally::RunTally::CountPurchase();
  _skill->AddLevel();
  // Any update raised by the payment itself came before the level rose, so price and level are
  // read once more.
  HandleBombUpdate(_currency->Bomb());
  if (_audio != nullptr) _audio->Play();
}

void ShopItem::OnDestroy() {
  if (_currency) _currency->OnBombUpdate().Unsubscribe(ENGINE_ACTION(&ShopItem::HandleBombUpdate));
}

}  // namespace App::Scripts::Shop
