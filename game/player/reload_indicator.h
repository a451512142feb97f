#pragma once

// Shows the character's reload in its hand: while it reloads, a ghost of the bomb grows
// from _startScale to full size at the pace of the reload, where the bomb will be once
// ready. A press during the reload (which throws nothing) makes the ghost shake for
// _refusedTime and shows _refusedSign (an hourglass) popping up and fading beside it, so
// the player sees the tap was heard and why nothing flew.
//
//   {"$type": "ReloadIndicator", "_refill": {"$ref": "Refill"}, "_refusedSign": {"$ref": "Wait"},
//    "_startScale": 0.25, "_refusedTime": 0.45, "_refusedShake": 0.1}
//
// It sits beside the PlayerController on the character's root; _refill and _refusedSign
// are children with a SpriteRenderer each.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/player/player_controller.h"

namespace App::Scripts::Player {

class ReloadIndicator final : public Engine::Component {
 public:
  // Whether the last refused press still shows.
  bool IsShowingRefusal() const { return _refusedAge < _refusedTime; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void HandleTapWhileReloading() { _refusedAge = 0; }
  void ShowRefill(float progress);
  void ShowRefusal();

  Engine::Ref<Engine::GameObject> _refill;
  Engine::Ref<Engine::GameObject> _refusedSign;
  float _startScale = 0.25f;
  float _refusedTime = 0.45f;
  // World units the ghost swings to either side.
  float _refusedShake = 0.1f;
  Engine::Ref<PlayerController> _player;
  Engine::Vector3 _refillHome{0.0f};
  Engine::Vector3 _refillScale{1.0f};
  Engine::Vector3 _signScale{1.0f};
  Engine::Color _signColor = Engine::Color::White();
  float _refusedAge = 0;

  ENGINE_FIELDS(_refill, _refusedSign, _startScale, _refusedTime, _refusedShake)
};

}  // namespace App::Scripts::Player
