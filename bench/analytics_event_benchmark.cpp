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
#include "bench/temporary_folder.h"
#include "engine/app/application.h"
#include "engine/core/fields.h"
#include "framework/event_bus/event_bus_service.h"
#include "framework/services/service.h"
#include "persistence/preferences/preferences_service.h"
#include "platform/analytics/simulated_app_metrica.h"
#include "platform/analytics/simulated_firebase_analytics.h"

namespace {

using Kivo::Services::ServiceType;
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

class AnalyticsSetup {
 public:
  AnalyticsSetup(const std::filesystem::path& dataDirectory, bool withTrails) : _application(Options(dataDirectory)) {
    if (withTrails) {
      SimulatedAppMetrica::Install(_application);
      SimulatedFirebaseAnalytics::Install(_application);
    } else {
      AppMetrica::SetCurrent(std::make_shared<SimulatedAppMetrica>());
      FirebaseAnalytics::SetCurrent(std::make_shared<SimulatedFirebaseAnalytics>());
    }
    _container->RegisterSingle<Kivo::Services::EventBus::IEventBusService>(
        std::make_shared<Kivo::Services::EventBus::EventBusService>(), ServiceType::Project);
    _container->RegisterSingle<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>(), ServiceType::Project);
    _container->RegisterSingle<IAnalyticsService>(Analytics, ServiceType::Project);
    _container->SetupFromBehaviourAsync(ServiceType::Project).Detach();
  }
  ~AnalyticsSetup() {
    _container->DestroyFromBehaviour(ServiceType::Project);
    AppMetrica::SetCurrent(nullptr);
    FirebaseAnalytics::SetCurrent(nullptr);
  }
  AnalyticsSetup(const AnalyticsSetup&) = delete;
  AnalyticsSetup& operator=(const AnalyticsSetup&) = delete;

  const std::shared_ptr<AnalyticsService> Analytics = std::make_shared<AnalyticsService>();

 private:
  static Engine::ApplicationOptions Options(const std::filesystem::path& dataDirectory) {
    Engine::ApplicationOptions options;
    options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
    options.DataDirectory = dataDirectory;
    return options;
  }

  Engine::Application _application;
  const std::shared_ptr<Kivo::Services::Service> _container =
      std::make_shared<Kivo::Services::Service>(std::make_shared<Kivo::Settings::KivoSettings>());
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
