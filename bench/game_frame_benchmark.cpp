// The game headless at its busiest (see busiest_game.h), and the cost of one purchase:
// the payment, the new level, and the HUD and every shop item following the new balance.

#include <benchmark/benchmark.h>

#include "bench/busiest_game.h"
#include "engine/scene/world.h"
#include "game/combat/bomb.h"
#include "game/combat/explosion.h"
#include "game/enemies/enemy_controller.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/shop/shop_item.h"

namespace {

// Times single frames and, on every 30th, counts the live objects; the counters report the average
// count per sample, not per frame.
void BM_GameFrameBusiest(benchmark::State& state) {
  // Built before the loop, so the warm-up stays out of the timing.
  Bench::BusiestGame game;
  std::size_t enemies = 0;
  std::size_t bombs = 0;
  std::size_t blasts = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    game.App().RunFrame();
    if (++frames % 30 != 0) continue;
    // Counting walks every object in every loaded scene, so the clock stops for it.
    state.PauseTiming();
    enemies += Bench::GameScene::CountLive<App::Scripts::Enemies::EnemyController>();
    bombs += Bench::GameScene::CountLive<App::Scripts::Combat::Bomb>();
    blasts += Bench::GameScene::CountLive<App::Scripts::Combat::Explosion>();
    state.ResumeTiming();
  }
  // Integer division gives the number of samples taken: 100 frames were sampled at 30, 60 and 90,
  // so 3. The floor of 1 avoids dividing by zero in runs under 30 frames.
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
  // Far above what 1000 levels can cost: 1.3 to the 1000th is about 1e114.
  currency.AddBomb(1e300);
  auto* item = Engine::FindFirstObjectByType<App::Scripts::Shop::ShopItem>();
  // This skill's level decides when to reset, so the loop relies on the item found above selling
  // this same skill.
  const auto& bought = skills.Skills().front();
  for (auto _ : state) {
    // No frame runs inside the loop, so only work done within this call is timed.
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
