#pragma once

// Every frame's cost, kept for its distribution: wall time and the thread's own CPU time
// (which other processes on a loaded machine do not inflate), each frame marked by
// whether it took a physics step. Reported as Google Benchmark counters.
//
//   Bench::FrameCosts costs(app);          // counts the app's physics steps from now on
//   for (auto _ : state) costs.Measure([&] { app.RunFrame(); });
//   costs.Report(state);

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_module.h"

namespace Bench {

class FrameCosts {
 public:
  explicit FrameCosts(Engine::IModuleHost& host) : _steps(std::make_shared<StepCounter>()) {
    host.AddModule(_steps);
  }

  template <class Frame>
  void Measure(const Frame& frame) {
    const int stepsBefore = _steps->Steps;
    const double cpuBefore = ThreadCpuMicroseconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    frame();
    const auto wallAfter = std::chrono::steady_clock::now();
    const double cpuAfter = ThreadCpuMicroseconds();
    _frames.push_back({std::chrono::duration<double, std::micro>(wallAfter - wallBefore).count(),
                       cpuAfter - cpuBefore, _steps->Steps != stepsBefore});
  }

  // p50, p90, p99 and max of wall and CPU time over every frame, the same of the CPU time
  // of the frames with and without a physics step, and the share that stepped.
  void Report(benchmark::State& state) const {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> stepped;
    std::vector<double> still;
    for (const Frame& frame : _frames) {
      wall.push_back(frame.WallMicroseconds);
      cpu.push_back(frame.CpuMicroseconds);
      (frame.Stepped ? stepped : still).push_back(frame.CpuMicroseconds);
    }
    AddPercentiles(state, "wall_", wall);
    AddPercentiles(state, "cpu_", cpu);
    AddPercentiles(state, "stepped_cpu_", stepped);
    AddPercentiles(state, "still_cpu_", still);
    state.counters["frames"] = static_cast<double>(_frames.size());
    state.counters["stepped_share"] =
        _frames.empty() ? 0.0 : static_cast<double>(stepped.size()) / static_cast<double>(_frames.size());
  }

 private:
  struct StepCounter final : Engine::IEngineModule {
    void FixedStep(float) override { ++Steps; }
    int Steps = 0;
  };
  struct Frame {
    double WallMicroseconds;
    double CpuMicroseconds;
    bool Stepped;
  };

  static double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }

  // Nearest-rank percentiles.
  static void AddPercentiles(benchmark::State& state, const std::string& prefix, std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
      const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
      return values[rank];
    };
    state.counters[prefix + "p50"] = at(0.5);
    state.counters[prefix + "p90"] = at(0.9);
    state.counters[prefix + "p99"] = at(0.99);
    state.counters[prefix + "max"] = values.back();
  }

  std::shared_ptr<StepCounter> _steps;
  std::vector<Frame> _frames;
};

}  // namespace Bench
