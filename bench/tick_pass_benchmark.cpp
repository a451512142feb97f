// One tick pass of the service container over 40 ready services of distinct types,
// against a bare loop making one virtual call per object over the same objects, and
// the heap allocations made during the passes (counted by replacing the global
// operator new in this program; the pass must make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/task.h"
#include "framework/services/i_service.h"
#include "framework/services/service.h"
#include "framework/services/service_base.h"
#include "framework/services/tickables.h"
#include "framework/settings/kivo_settings.h"

namespace {

using Kivo::Services::ServiceType;

constexpr int kServices = 40;
long g_ticks = 0;

template <int N>
class ITickedService : public virtual Kivo::Services::IProjectService {};

template <int N>
class TickedService final : public Kivo::Services::ServiceBase,
                            public ITickedService<N>,
                            public Kivo::Services::ITickable {
 public:
  void Tick() override { ++g_ticks; }
};

// 40 ready services of distinct types in a container, and the same objects as a plain
// list of tickables for the bare loop to compare with.
struct TickedServices {
  std::shared_ptr<Kivo::Services::Service> Container =
      std::make_shared<Kivo::Services::Service>(std::make_shared<Kivo::Settings::KivoSettings>());
  std::vector<Kivo::Services::ITickable*> Tickables;

  TickedServices() { RegisterAll(std::make_integer_sequence<int, kServices>{}); }
  ~TickedServices() { Container->DestroyFromBehaviour(ServiceType::Project); }

  bool Ready() {
    auto setup = Container->SetupFromBehaviourAsync(ServiceType::Project);
    return setup.IsCompleted() && Container->Count() == kServices;
  }

 private:
  template <int... N>
  void RegisterAll(std::integer_sequence<int, N...>) {
    (Register<N>(), ...);
  }
  template <int N>
  void Register() {
    auto service = std::make_shared<TickedService<N>>();
    Tickables.push_back(service.get());
    Container->RegisterSingle<ITickedService<N>>(std::move(service), ServiceType::Project);
  }
};

// Runs `pass` once per iteration and reports ticks per pass and allocations.
template <class Pass>
void MeasurePasses(benchmark::State& state, Pass&& pass) {
  if (!AllocationsAreCounted()) {
    state.SkipWithError("the replaced operator new does not count");
    return;
  }
  g_ticks = 0;
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) {
    pass();
    benchmark::ClobberMemory();
  }
  g_counting = false;
  const auto passes = static_cast<double>(state.iterations());
  state.counters["services"] = kServices;
  state.counters["ticks_per_pass"] = static_cast<double>(g_ticks) / passes;
  state.counters["allocations"] = static_cast<double>(g_allocations.load());
  state.SetItemsProcessed(g_ticks);
}

void BM_TickPass(benchmark::State& state) {
  TickedServices services;
  if (!services.Ready()) {
    state.SkipWithError("the services did not become ready");
    return;
  }
  MeasurePasses(state, [&] { services.Container->UpdateFromBehaviour(); });
}
BENCHMARK(BM_TickPass);

// The floor the tick pass is measured against: one virtual call per object.
void BM_BareVirtualLoop(benchmark::State& state) {
  TickedServices services;
  if (!services.Ready()) {
    state.SkipWithError("the services did not become ready");
    return;
  }
  auto* tickables = &services.Tickables;
  MeasurePasses(state, [&] {
    benchmark::DoNotOptimize(tickables);
    for (Kivo::Services::ITickable* tickable : *tickables) tickable->Tick();
  });
}
BENCHMARK(BM_BareVirtualLoop);

}  // namespace

BENCHMARK_MAIN();
