#pragma once

// The mediation service over the real preferences store and event bus, with the
// scripted ad SDK behind its CAS network (or the test network, as the settings say).
// The ad signals and count records raised on the bus are noted as lines:
// "AdsEvent RewardedAdCompleted", "InterstitialAdData {"Count":5}", "AdRevenueData {...}".
//
//   WriteSettings(R"({"Debug": true, "MediationNetwork": "CAS"})");
//   auto& mediation = Start();
//   Sdk().Manager().Rewarded().OnLoaded.Invoke();

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads_analytics/mediation/ad_revenue_data.h"
#include "ads_analytics/mediation/ads_event.h"
#include "ads_analytics/mediation/banner_ad_data.h"
#include "ads_analytics/mediation/interstitial_ad_data.h"
#include "ads_analytics/mediation/mediation_service.h"
#include "ads_analytics/mediation/rewarded_ad_data.h"
#include "framework/event_bus/event_bus_service.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/ads_analytics/support/scripted_ad_sdk.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {

class MediationFixture : public ProjectScopeFixture {
 protected:
  // Over the shipped settings of the other services, so the log holds only this asset's lines.
  void WriteSettings(std::string_view json) const {
    CopyProjectResources("Kivo");
    WriteResource("Kivo/MediationSettings.json", json);
  }

  // `listen` false leaves the count records without listeners and the start-up lines
  // in the captured log.
  Services::Mediation::MediationService& Start(bool listen = true) {
    Container();  // the services load their settings from the running application
    Register<Services::Preferences::IPreferencesService>(std::make_shared<Services::Preferences::PreferencesService>());
    _eventBus = Register<Services::EventBus::IEventBusService>(std::make_shared<Services::EventBus::EventBusService>());
    _mediation =
        Register<Services::Mediation::IMediationService>(std::make_shared<Services::Mediation::MediationService>());
    SetUpProject();
    if (!listen) return *_mediation;
    Listen<Services::Mediation::AdsEvent>([](const auto& value) { return Engine::ToString(value); });
    ListenRecord<Services::Mediation::AdRevenueData>();
    ListenRecord<Services::Mediation::BannerAdData>();
    ListenRecord<Services::Mediation::InterstitialAdData>();
    ListenRecord<Services::Mediation::RewardedAdData>();
    Captured().Clear();
    return *_mediation;
  }

  // Ends the run and starts the next on the same data directory.
  Services::Mediation::MediationService& RestartAndStart() {
    _mediation.reset();
    Restart();
    _signals.clear();
    return Start();
  }

  ScriptedAdSdk& Sdk() { return _sdk; }
  Services::EventBus::IEventBusService& Bus() { return *_eventBus; }
  const std::vector<std::string>& Signals() const { return _signals; }

 private:
  template <class T, class Describe>
  void Listen(Describe describe) {
    _eventBus->Subscribe<T>(Engine::Action<const T&>{[this, describe](const T& signal) {
      _signals.push_back(std::string(Engine::TypeName<T>()) + " " + describe(signal));
    }});
  }
  template <class T>
  void ListenRecord() {
    Listen<T>([](const T& record) { return Extensions::JsonExtensions::ToJson(record); });
  }

  ScriptedAdSdk _sdk;
  std::shared_ptr<Services::EventBus::IEventBusService> _eventBus;
  std::shared_ptr<Services::Mediation::MediationService> _mediation;
  std::vector<std::string> _signals;
};

}  // namespace Kivo::Testing
