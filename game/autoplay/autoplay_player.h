#pragma once

// Plays the game as a patient player would: taps the play area whenever the character is
// ready to throw, and buys the cheapest upgrade that the balance covers through its shop
// item, never the reset. An engine module, so that its press is there before the frame's
// components look at the pointer; the pointer goes up again in the next frame. While a full-screen cover (an ad) is up
// it leaves everything alone. Each purchase is an info line, with the game time it was made at:
//
//   Autoplay bought 'Skill3' level 4 for 120 at 35.20 s
//
//   application.AddModule(std::make_shared<App::Scripts::Autoplay::AutoplayPlayer>());

#include <vector>

#include "engine/core/engine_module.h"
#include "engine/core/ref.h"
#include "engine/math/math_types.h"
#include "game/ads/rewarded_ad_autoplay.h"
#include "game/hud/game_hud.h"
#include "game/player/player_controller.h"
#include "game/shop/shop_item.h"

namespace App::Scripts::Autoplay {

class AutoplayPlayer final : public Engine::IEngineModule {
 public:
  // Where it taps, as a fraction of the screen: above the shop, beside the balance.
  static constexpr Engine::Vector2 kTapPoint{0.5f, 0.75f};

  void BeginFrame() override;

 private:
  void TapWhenReady();
  void BuyCheapest();
  Player::PlayerController* Player();
  // The shop's items, found again whenever the HUD has gone.
  const std::vector<Engine::Ref<Shop::ShopItem>>& ShopItems();

  Engine::Ref<Player::PlayerController> _player;
  Engine::Ref<UI::GameHUD> _hud;
  std::vector<Engine::Ref<Shop::ShopItem>> _items;
  bool _pressed = false;
  // The pointer is where the next press goes.
  bool _aimed = false;
  // Every other aim lies a pixel to the right, so that each counts as a move.
  bool _nudged = false;
  // A rewarded ad when it doubles the balance up to the upgrade out of reach.
  Ads::RewardedAdAutoplay _rewardedAds;
};

}  // namespace App::Scripts::Autoplay
