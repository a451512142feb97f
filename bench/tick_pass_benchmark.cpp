// One tick pass of the service container over 40 ready services, and the heap
// allocations made during the passes (counted by replacing the global operator new in
// this program; the pass must make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "framework/bootstrap/kivo_settings.h"
#include "framework/services/i_service.h"
#include "framework/services/service.h"
#include "framework/services/service_base.h"
#include "framework/services/tickables.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(size)
                     : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* memory = Allocate(size, alignment)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, alignof(std::max_align_t));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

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

template <int... N>
void RegisterAll(Kivo::Services::Service& container, std::integer_sequence<int, N...>) {
  (container.RegisterSingle<ITickedService<N>>(std::make_shared<TickedService<N>>(), ServiceType::Project), ...);
}

void BM_TickPass(benchmark::State& state) {
  auto container = std::make_shared<Kivo::Services::Service>(std::make_shared<Kivo::Bootstrap::KivoSettings>());
  RegisterAll(*container, std::make_integer_sequence<int, kServices>{});
  {
    auto setup = container->SetupFromBehaviourAsync(ServiceType::Project);
    if (!setup.IsCompleted() || container->Count() != kServices) {
      state.SkipWithError("the services did not become ready");
      return;
    }
  }
  // The count means something only if this program's operator new is the one called.
  g_allocations = 0;
  g_counting = true;
  benchmark::DoNotOptimize(std::make_unique<int>(1));
  g_counting = false;
  if (g_allocations != 1) {
    state.SkipWithError("the replaced operator new does not count");
    return;
  }
  g_ticks = 0;
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) {
    container->UpdateFromBehaviour();
    benchmark::ClobberMemory();
  }
  g_counting = false;
  const auto passes = static_cast<double>(state.iterations());
  state.counters["services"] = kServices;
  state.counters["ticks_per_pass"] = static_cast<double>(g_ticks) / passes;
  state.counters["allocations"] = static_cast<double>(g_allocations.load());
  state.SetItemsProcessed(g_ticks);
  container->DestroyFromBehaviour(ServiceType::Project);
}
BENCHMARK(BM_TickPass);

}  // namespace

BENCHMARK_MAIN();
