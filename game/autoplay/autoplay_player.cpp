#include "game/autoplay/autoplay_player.h"

#include <fmt/format.h>

#include "engine/console/console.h"
#include "engine/core/screen_cover.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "game/services/skills/reset_game_skill.h"

namespace App::Scripts::Autoplay {

namespace {

void CollectShopItems(const Engine::GameObject& object, std::vector<Engine::Ref<Shop::ShopItem>>& items) {
  for (Shop::ShopItem* item : object.ComponentsOfType<Shop::ShopItem>()) items.emplace_back(item);
  for (const Engine::GameObject* child : object.ChildObjects()) CollectShopItems(*child, items);
}

}  // namespace

void AutoplayPlayer::BeginFrame() {
  _rewardedAds.Update();
  if (Engine::ScreenCover::IsShown()) return;
  TapWhenReady();
  BuyCheapest();
}

void AutoplayPlayer::TapWhenReady() {
  if (_pressed) {
    Engine::Input::ReleasePointer();
    _pressed = false;
    return;
  }
  const Player::PlayerController* player = Player();
  if (player == nullptr || player->GetState() != Data::PlayerState::Ready) {
    _aimed = false;
    return;
  }
  if (!_aimed) {
    // The UI tells what lies under the pointer from where it last looked, early in the
    // frame, and looks again only once the pointer has moved: the pointer goes to a
    // fresh spot by the tap point a frame before it presses there.
    _nudged = !_nudged;
    Engine::Input::SetPointerPosition(Engine::Screen::GetSize() * kTapPoint +
                                      Engine::Vector2(_nudged ? 1.0f : 0.0f, 0.0f));
    _aimed = true;
    return;
  }
  Engine::Input::PressPointer();
  _pressed = true;
  _aimed = false;
}

void AutoplayPlayer::BuyCheapest() {
  Shop::ShopItem* cheapest = nullptr;
  double lowest = 0;
  for (const auto& ref : ShopItems()) {
    Shop::ShopItem* item = ref.Get();
    const auto& skill = item != nullptr ? item->GetSkill() : nullptr;
    if (!skill || dynamic_cast<const Services::Skills::ResetGameSkill*>(skill.get()) != nullptr) continue;
    const double price = skill->GetPrice();
    if (cheapest == nullptr || price < lowest) {
      cheapest = item;
      lowest = price;
    }
  }
  // As a player sees it: the item can be clicked while the balance covers its price.
  const auto* group = cheapest != nullptr ? cheapest->GetComponent<Engine::CanvasGroup>() : nullptr;
  if (group == nullptr || !group->IsInteractable()) {
    if (cheapest != nullptr) _rewardedAds.WatchIfItPays(lowest);
    return;
  }
  const auto& skill = *cheapest->GetSkill();
  const std::int32_t before = skill.Level();
  cheapest->BuyUpgrade();
  if (skill.Level() == before) return;
  Engine::Console::Log(fmt::format("Autoplay bought '{0}' level {1} for {2:g} at {3:.2f} s",
                                   Engine::ToString(skill.SkillId()), skill.Level(), lowest,
                                   Engine::Time::GetTimeAsDouble()));
}

Player::PlayerController* AutoplayPlayer::Player() {
  if (!_player) _player = Engine::FindFirstObjectByType<Player::PlayerController>();
  return _player.Get();
}

const std::vector<Engine::Ref<Shop::ShopItem>>& AutoplayPlayer::ShopItems() {
  if (_hud) return _items;
  _items.clear();
  _hud = Engine::FindFirstObjectByType<UI::GameHUD>();
  if (const UI::GameHUD* hud = _hud.Get()) CollectShopItems(hud->GetGameObject(), _items);
  return _items;
}

}  // namespace App::Scripts::Autoplay
