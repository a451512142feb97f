// One analytics event with a payload through the analytics service to all three
// providers as the game ships them: the payload's JSON, its checks and debug-free
// logging, the app-metrics and Firebase Analytics stand-ins with their name and value
// checks, and each stand-in's JSON Lines trail written to the data folder (the trail's
// cap and rotation included). Beside it, the same event with both trails going nowhere,
// to show what the writing costs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "ads_analytics/analytics/analytics_service.h"
#include "bench/project_services.h"
#include "bench/temporary_folder.h"
#include "engine/core/fields.h"
#include "framework/event_bus/event_bus_service.h"
#include "persistence/preferences/preferences_service.h"
#include "platform/analytics/simulated_app_metrica.h"
#include "platform/analytics/simulated_firebase_analytics.h"

namespace {

using Kivo::Services::Analytics::AnalyticsService;
using Kivo::Services::Analytics::IAnalyticsService;
using Platform::Analytics::AppMetrica;
using Platform::Analytics::FirebaseAnalytics;
using Platform::Analytics::SimulatedAppMetrica;
using Platform::Analytics::SimulatedFirebaseAnalytics;

// The shape of the game's play-time event.
struct PlayTimeData {
  std::int64_t PlayTime = 0;
  std::int32_t Minutes = 0;
  ENGINE_FIELDS(PlayTime, Minutes)
};

// The SDK stand-ins stay in place until the services that report to them are gone.
struct AnalyticsSdks {
  AnalyticsSdks() = default;
  ~AnalyticsSdks() {
    AppMetrica::SetCurrent(nullptr);
    FirebaseAnalytics::SetCurrent(nullptr);
  }
  AnalyticsSdks(const AnalyticsSdks&) = delete;
  AnalyticsSdks& operator=(const AnalyticsSdks&) = delete;
};

class AnalyticsSetup {
 public:
  AnalyticsSetup(const std::filesystem::path& dataDirectory, bool withTrails) : _services(dataDirectory) {
    if (withTrails) {
      SimulatedAppMetrica::Install(_services.Application());
      SimulatedFirebaseAnalytics::Install(_services.Application());
    } else {
      AppMetrica::SetCurrent(std::make_shared<SimulatedAppMetrica>());
      FirebaseAnalytics::SetCurrent(std::make_shared<SimulatedFirebaseAnalytics>());
    }
    _services.Register<Kivo::Services::EventBus::IEventBusService>(
        std::make_shared<Kivo::Services::EventBus::EventBusService>());
    _services.Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    _services.Register<IAnalyticsService>(Analytics);
    _services.Start();
  }

  const std::shared_ptr<AnalyticsService> Analytics = std::make_shared<AnalyticsService>();

 private:
  AnalyticsSdks _sdks;
  Bench::ProjectServices _services;
};

void SendEvents(benchmark::State& state, bool withTrails) {
  const Bench::TemporaryFolder folder;
  AnalyticsSetup setup(folder.Path(), withTrails);
  if (!setup.Analytics->IsReady()) {
    state.SkipWithError("the analytics service did not start");
    return;
  }
  PlayTimeData data;
  for (auto _ : state) {
    data.PlayTime += 60;
    ++data.Minutes;
    setup.Analytics->SendEvent(data);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_AnalyticsEventToThreeProviders(benchmark::State& state) { SendEvents(state, true); }
BENCHMARK(BM_AnalyticsEventToThreeProviders)->UseRealTime();

void BM_AnalyticsEventToThreeProvidersWithoutTrails(benchmark::State& state) { SendEvents(state, false); }
BENCHMARK(BM_AnalyticsEventToThreeProvidersWithoutTrails)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
