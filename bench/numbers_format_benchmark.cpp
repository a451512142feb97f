// GetFormat of the number service, the text of every balance label, over values spread
// from cents to 1e45 (the suffixes K to ae are all met), in English and Russian; the
// allocations per call (counted by replacing operator new: at most the returned text);
// and the slowest case, the largest double, which takes 102 divisions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/task.h"
#include "engine/os/culture_info.h"
#include "engine/resources/resources.h"
#include "persistence/numbers/numbers_service.h"

namespace {

using Kivo::Services::Numbers::NumbersService;

std::shared_ptr<NumbersService> MakeNumbers() {
  Engine::Resources::SetRoot(KIVO_SOURCE_DIR "/resources");
  auto numbers = std::make_shared<NumbersService>();
  static_cast<Kivo::Services::IService&>(*numbers).InitAsync().Detach();
  return numbers;
}

// Mantissas in [1, 10) at every power of ten from 1e-2 to 1e45, shuffled.
std::vector<double> SpreadOfMagnitudes() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::vector<double> values;
  for (int exponent = -2; exponent <= 45; ++exponent) {
    for (int i = 0; i < 8; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent));
  }
  std::shuffle(values.begin(), values.end(), random);
  return values;
}

void Measure(benchmark::State& state, const char* culture, const std::vector<double>& values) {
  const auto numbers = MakeNumbers();
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName(culture));
  if (!AllocationsAreCounted()) {
    state.SkipWithError("the replaced operator new does not count");
    return;
  }
  std::size_t next = 0;
  std::size_t longTexts = 0;
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) {
    const std::string text = numbers->GetFormat(values[next]);
    // Texts beyond the short-string buffer take the one allocation they are allowed.
    if (text.size() > 15) ++longTexts;
    benchmark::DoNotOptimize(text.data());
    next = next + 1 == values.size() ? 0 : next + 1;
  }
  g_counting = false;
  const auto calls = static_cast<double>(state.iterations());
  state.counters["allocations_per_call"] = static_cast<double>(g_allocations.load()) / calls;
  state.counters["long_texts_per_call"] = static_cast<double>(longTexts) / calls;
}

void BM_GetFormatSpreadEnglish(benchmark::State& state) { Measure(state, "en_US", SpreadOfMagnitudes()); }
void BM_GetFormatSpreadRussian(benchmark::State& state) { Measure(state, "ru_RU", SpreadOfMagnitudes()); }
void BM_GetFormatLargestDouble(benchmark::State& state) {
  Measure(state, "en_US", {std::numeric_limits<double>::max()});
}

}  // namespace

BENCHMARK(BM_GetFormatSpreadEnglish);
BENCHMARK(BM_GetFormatSpreadRussian);
BENCHMARK(BM_GetFormatLargestDouble);
BENCHMARK_MAIN();
