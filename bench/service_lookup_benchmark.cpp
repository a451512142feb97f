// A service lookup through the interface's static slot against a lookup in a map keyed
// by type, over the same 40 registered services.

#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/services/i_service.h"
#include "framework/services/service_base.h"
#include "framework/services/service_lookup.h"
#include "framework/services/single_service.h"

namespace {

using Kivo::Services::ServiceLookup;
using Kivo::Services::SingleService;

constexpr int kServices = 40;

template <int N>
class ILookupService : public virtual Kivo::Services::IProjectService {
 public:
  virtual int Number() const = 0;
};

template <int N>
class LookupService final : public Kivo::Services::ServiceBase, public ILookupService<N> {
 public:
  int Number() const override { return N; }
};

// The same services, keyed by interface type.
std::unordered_map<std::type_index, std::shared_ptr<void>>& TypeMap() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> map;
  return map;
}

template <int... N>
void RegisterAll(std::integer_sequence<int, N...>) {
  ((SingleService<ILookupService<N>>::Fill(std::make_shared<LookupService<N>>()),
    TypeMap()[std::type_index(typeid(ILookupService<N>))] =
        std::static_pointer_cast<void>(SingleService<ILookupService<N>>::Instance)),
   ...);
}

// Keeps a looked-up pointer alive as a loaded value. DoNotOptimize on the pointer itself
// may hand the empty asm the slot's own memory instead (g++ prefers a memory operand), and
// then nothing is read at all; testing the pointer, as the lookup itself does, needs the
// loaded value in a register.
template <class T>
void KeepLoaded(const T* pointer) {
  benchmark::DoNotOptimize(pointer != nullptr);
}

// The interface looked up: one from the middle of the registrations.
using Looked = ILookupService<kServices / 2>;

void EnsureRegistered() {
  static const bool registered = (RegisterAll(std::make_integer_sequence<int, kServices>{}), true);
  (void)registered;
}

void BM_SlotRead(benchmark::State& state) {
  EnsureRegistered();
  for (auto _ : state) {
    // The clobber makes every pass read the slot anew.
    KeepLoaded(SingleService<Looked>::Instance.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SlotRead);

void BM_TypeMapFind(benchmark::State& state) {
  EnsureRegistered();
  for (auto _ : state) {
    KeepLoaded(static_cast<Looked*>(TypeMap().find(std::type_index(typeid(Looked)))->second.get()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TypeMapFind);

// Both hand out a shared pointer, as the framework's lookup does.
void BM_ServiceLookupGet(benchmark::State& state) {
  EnsureRegistered();
  for (auto _ : state) {
    std::shared_ptr<Looked> service = ServiceLookup::Get<Looked>();
    benchmark::DoNotOptimize(service);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ServiceLookupGet);

void BM_TypeMapGet(benchmark::State& state) {
  EnsureRegistered();
  for (auto _ : state) {
    std::shared_ptr<Looked> service =
        std::static_pointer_cast<Looked>(TypeMap().find(std::type_index(typeid(Looked)))->second);
    benchmark::DoNotOptimize(service);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TypeMapGet);

}  // namespace

BENCHMARK_MAIN();
