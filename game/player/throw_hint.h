#pragma once

// The first-run hint: "tap to throw" beside the character until a new player's first
// throw. A player who has thrown once (on this device, in any run) never sees it again;
// the first throw is also the new player's first step (NewPlayerStep Step_1).
//
//   {"$type": "ThrowHint", "_bob": 0.12, "_bobsPerSecond": 1.2}
//
// It sits on the hint's own object under the character (whose PlayerController it
// watches), and hides that object; the object's label follows it with a WorldLabel.
// It bobs the object up and down by _bob world units to catch the eye.

#include <memory>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "framework/services/mono_kivo.h"
#include "game/player/player_controller.h"
#include "game/services/statistics/i_statistics_service.h"
#include "persistence/preferences/i_preferences_service.h"

namespace App::Scripts::Player {

class ThrowHint final : public Kivo::Services::MonoKivo {
 public:
  // The preferences key that marks a player who has thrown.
  static constexpr std::string_view kThrownKey = "FirstThrowDone";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleThrow();

  float _bob = 0.12f;
  float _bobsPerSecond = 1.2f;
  std::shared_ptr<Kivo::Services::Preferences::IPreferencesService> _preferences;
  std::shared_ptr<Services::Statistics::IStatisticsService> _statistics;
  Engine::Ref<PlayerController> _player;
  Engine::Vector3 _home{0.0f};
  float _age = 0;

  ENGINE_FIELDS(_bob, _bobsPerSecond)
};

}  // namespace App::Scripts::Player
