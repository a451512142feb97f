#pragma once

// The game headless at its busiest, for the game's frame benchmarks: 300 enemies alive
// (sixty arrive every second and each lives 5 s), the character throwing a bomb as fast
// as it can, so that bombs are in flight and a blast goes off every second, and the HUD
// following every kill.
//
//   Bench::BusiestGame game;
//   game.App().RunFrame();

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/game_scene.h"
#include "engine/core/engine_module.h"
#include "engine/input/input.h"

namespace Bench {

// Taps the play area every other frame, as fast as a tap can repeat; each tap a pixel
// beside the one before, so that the UI looks again at what lies under it.
class Tapper final : public Engine::IEngineModule {
 public:
  void BeginFrame() override {
    _down = !_down;
    if (_down) _nudged = !_nudged;
    Engine::Input::SetPointerPosition({_nudged ? 271.0f : 270.0f, 700.0f});
    if (_down) {
      Engine::Input::PressPointer();
    } else {
      Engine::Input::ReleasePointer();
    }
  }

 private:
  bool _down = false;
  bool _nudged = false;
};

class BusiestGame {
 public:
  BusiestGame() : _game(SixtyEnemiesASecond) {
    _game.App().AddModule(std::make_shared<Tapper>());
    // The crowd grows to its full size in 5 s.
    _game.App().Advance(6.0);
  }

  Engine::Application& App() { return _game.App(); }

 private:
  // An enemy every other frame (sixty a second at 120 frames a second), at every level.
  static void SixtyEnemiesASecond(const std::filesystem::path& resources) {
    std::ofstream(resources / "Services/SkillStaticData/Skill5.json")
        << R"({"$type": "ZorbelCooldownStaticData", "SkillId": "Skill5", "SkillType": "ZorbelCooldown",
               "Icon": "Sprites/Icons/ZorbelCooldown", "Audio": "Sounds/Purchase", "Price": 30,
               "MinValue": 0.01, "StartValue": 0.01, "DecayFactor": 0.8})";
  }

  GameScene _game;
};

}  // namespace Bench
