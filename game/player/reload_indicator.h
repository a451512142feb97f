#pragma once

// Shows the character's reload in its hand: while it reloads, a ghost of the bomb grows
// from _startScale to full size at the pace of the reload, where the bomb will be once
// ready; a press during the reload (which throws nothing) makes the ghost shake for
// _refusedTime and blush in _refusedColor, so the player sees the tap was heard.
//
//   {"$type": "ReloadIndicator", "_refill": {"$ref": "Refill"}, "_startScale": 0.25,
//    "_refusedTime": 0.3, "_refusedShake": 0.08, "_refusedColor": [1, 0.4, 0.35, 0.9]}
//
// It sits beside the PlayerController on the character's root; _refill is a child with
// a SpriteRenderer.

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
  void Show(float progress);

  Engine::Ref<Engine::GameObject> _refill;
  float _startScale = 0.25f;
  float _refusedTime = 0.3f;
  // World units the ghost swings to either side.
  float _refusedShake = 0.08f;
  Engine::Color _refusedColor{1.0f, 0.4f, 0.35f, 0.9f};
  Engine::Ref<PlayerController> _player;
  Engine::SpriteRenderer* _renderer = nullptr;
  Engine::Color _color = Engine::Color::White();
  Engine::Vector3 _home{0.0f};
  Engine::Vector3 _homeScale{1.0f};
  float _refusedAge = 0;

  ENGINE_FIELDS(_refill, _startScale, _refusedTime, _refusedShake, _refusedColor)
};

}  // namespace App::Scripts::Player
