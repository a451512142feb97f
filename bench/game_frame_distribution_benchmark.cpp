// The distribution of the busiest game frame's cost (see busiest_game.h): 6,000 frames,
// each timed on its own and marked by whether it took a physics step, so that the tail
// shows next to the median. Counters in microseconds (see frame_costs.h).

#include <benchmark/benchmark.h>

#include "bench/busiest_game.h"
#include "bench/frame_costs.h"

namespace {

constexpr int kFrames = 6000;

void BM_GameFrameBusiestDistribution(benchmark::State& state) {
  Bench::BusiestGame game;
  Bench::FrameCosts costs(game.App());
  for (auto _ : state) costs.Measure([&] { game.App().RunFrame(); });
  costs.Report(state);
}
BENCHMARK(BM_GameFrameBusiestDistribution)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
