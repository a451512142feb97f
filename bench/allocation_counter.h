/*
 * Routes the replaced operator new forms through Allocate, which counts while g_counting is set
 * and takes the memory from the C heap; the matching operator delete forms give it back with free.
 * Frees are not counted.
 */
#pragma once

// Counts the heap allocations a benchmark makes, by replacing the global operator new
// of the program that includes this header (include it in exactly one source file):
//
//   g_allocations = 0;
//   g_counting = true;
//   ... the code measured ...
//   g_counting = false;
//   state.counters["allocations"] = g_allocations.load();

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// Both are atomic because any thread may allocate during a measurement. Relaxed access is enough
// in Allocate, as no other data is ordered by them.
inline std::atomic<bool> g_counting{false};
inline std::atomic<long> g_allocations{0};

namespace {

// Returns null on failure and leaves the reaction to the caller: AllocateOrThrow throws, the
// nothrow forms pass the null on. The count goes up before the attempt, so failed requests are
// included.
void* Allocate(std::size_t size, std::size_t alignment) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which AllocateOrThrow would take for exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc is given a size rounded up to a multiple of the alignment: 100 bytes at 64
  // become (100 + 63) / 64 * 64 = 128.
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
// Memory from malloc and from aligned_alloc is released alike by free, so no delete form needs its
// size or alignment argument.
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

// The count means something only if this program's operator new is the one called.
inline bool AllocationsAreCounted() {
  // Overwrites the shared counter and leaves counting off, so call it before a measurement, not
  // during one.
  g_allocations = 0;
  g_counting = true;
  // DoNotOptimize keeps the compiler from removing the unused allocation, which would leave the
  // count at 0.
  benchmark::DoNotOptimize(std::make_unique<int>(1));
  g_counting = false;
  return g_allocations == 1;
}
