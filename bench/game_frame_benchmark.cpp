// The game scene headless at its busiest: 300 enemies alive (one arrives every frame and
// each lives 5 s), the character throwing a bomb every second, so that bombs are in
// flight and a blast goes off every second, and the HUD following every kill. And the
// cost of one purchase: the payment, the new level, and the HUD and every shop item
// following the new balance.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench/game_scene.h"
#include "engine/core/engine_module.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/combat/bomb.h"
#include "game/combat/explosion.h"
#include "game/enemies/enemy_controller.h"
#include "game/shop/shop_item.h"

namespace {

// Taps the play area every other frame, as fast as a tap can repeat.
class Tapper final : public Engine::IEngineModule {
 public:
  void BeginFrame() override {
    _down = !_down;
    Engine::Input::SetPointerPosition({270.0f, 700.0f});
    if (_down) {
      Engine::Input::PressPointer();
    } else {
      Engine::Input::ReleasePointer();
    }
  }

 private:
  bool _down = false;
};

template <class T>
std::size_t CountLive() {
  std::size_t count = 0;
  Engine::World& world = *Engine::World::Current();
  for (const auto& scene : world.Scenes()) {
    for (Engine::GameObject* root : world.GetRootObjects(*scene)) {
      if (!root->IsBeingDestroyed() && root->GetComponent<T>() != nullptr) ++count;
    }
  }
  return count;
}

// An enemy every frame.
void EveryFrameAnEnemy(const std::filesystem::path& resources) {
  std::ofstream(resources / "Services/SkillStaticData/Skill5.json")
      << R"({"$type": "ZorbelCooldownStaticData", "SkillId": "Skill5", "SkillType": "ZorbelCooldown",
             "Icon": "Sprites/Icons/ZorbelCooldown", "Audio": "Sounds/Purchase", "Price": 30,
             "MinValue": 0, "StartValue": 0, "DecayFactor": 0.8})";
}

void BM_GameFrameBusiest(benchmark::State& state) {
  Bench::GameScene game(EveryFrameAnEnemy);
  game.App().AddModule(std::make_shared<Tapper>());
  // The crowd grows to its full size in 5 s.
  game.App().Advance(6.0);
  std::size_t enemies = 0;
  std::size_t bombs = 0;
  std::size_t blasts = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    game.App().RunFrame();
    if (++frames % 30 != 0) continue;
    state.PauseTiming();
    enemies += CountLive<App::Scripts::Enemies::EnemyController>();
    bombs += CountLive<App::Scripts::Combat::Bomb>();
    blasts += CountLive<App::Scripts::Combat::Explosion>();
    state.ResumeTiming();
  }
  const double samples = static_cast<double>(std::max<std::int64_t>(1, frames / 30));
  state.counters["enemies"] = static_cast<double>(enemies) / samples;
  state.counters["bombs"] = static_cast<double>(bombs) / samples;
  state.counters["blasts"] = static_cast<double>(blasts) / samples;
  state.counters["balance"] = Bench::GameScene::Get<App::Scripts::Services::Currency::ICurrencyService>().Bomb();
}
BENCHMARK(BM_GameFrameBusiest)->Unit(benchmark::kMicrosecond);

void BM_PurchaseWithHudRefresh(benchmark::State& state) {
  Bench::GameScene game;
  game.App().RunFrames(2);
  auto& currency = Bench::GameScene::Get<App::Scripts::Services::Currency::ICurrencyService>();
  auto& skills = Bench::GameScene::Get<App::Scripts::Services::Skills::ISkillsService>();
  currency.AddBomb(1e300);
  auto* item = Engine::FindFirstObjectByType<App::Scripts::Shop::ShopItem>();
  const auto& bought = skills.Skills().front();
  for (auto _ : state) {
    item->BuyUpgrade();
    // Prices grow by 1.3 a level: start over long before they could overflow.
    if (bought->Level() < 1000) continue;
    state.PauseTiming();
    skills.Reset();
    state.ResumeTiming();
  }
  state.counters["shopItems"] = static_cast<double>(skills.Skills().size());
}
BENCHMARK(BM_PurchaseWithHudRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
