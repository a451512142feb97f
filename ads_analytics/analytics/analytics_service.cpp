/*
 * Checks outgoing events and raises them to the providers. Init creates the registered providers,
 * which subscribe themselves, and then listens on the event bus; Destroy leaves the bus first and
 * ends the providers after. Named and payload events, first-time or not, pass through
 * SendNamedEvent or SendEventJson, whose result tells SendOnce whether to store the key. Revenue
 * records from the bus skip those checks and go straight to their own events.
 */
#include "ads_analytics/analytics/analytics_service.h"

#include "ads_analytics/analytics/analytics_provider_rows.h"
#include "ads_analytics/analytics/event_parameters.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::Analytics {

using Extensions::JsonExtensions;

AnalyticsService::AnalyticsService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<AnalyticsSettings>(_sourceSettings)) {}

void AnalyticsService::Inject() {
  _eventBus = GetService<EventBus::IEventBusService>();
  _preferences = GetService<Preferences::IPreferencesService>();
}

// The single list of bus handlers, used by Init and Destroy alike so that both cover the same
// ones. The handlers take different record types, so `change` must be generic.
template <class TChange>
void AnalyticsService::ForEachSignal(TChange change) {
  change(ENGINE_ACTION(&AnalyticsService::OnAdRevenue));
  change(ENGINE_ACTION(&AnalyticsService::OnPurchaseRevenue));
  change(ENGINE_ACTION(&AnalyticsService::OnBannerAdCount));
  change(ENGINE_ACTION(&AnalyticsService::OnInterstitialAdCount));
  change(ENGINE_ACTION(&AnalyticsService::OnRewardedAdCount));
}

void AnalyticsService::Init() {
  _appMetricaProvider = CreateIfRegistered("AppMetricaProvider", _settings->AppMetricaSettings);
  _firebaseAnalyticsProvider = CreateIfRegistered("FirebaseAnalyticsProvider", _settings->FirebaseAnalyticsSettings);
  _tenjinProvider = CreateIfRegistered("TenjinProvider", _settings->TenjinSettings);
  // Comes after the providers exist: a record relayed earlier would be raised with no provider
  // handler subscribed yet.
  if (_eventBus) ForEachSignal([this](auto handler) { _eventBus->Subscribe(std::move(handler)); });
}

// Null means either not registered or registered without a row of that name, and only the second
// logs an error. Pause and Destroy skip null providers.
std::unique_ptr<IAnalyticsProvider> AnalyticsService::CreateIfRegistered(std::string_view providerName,
                                                                         const IAnalyticsProviderSettings& provider) {
  if (!provider.GetRegister()) return nullptr;
  const auto create = AnalyticsProviderRows::Find(providerName);
  if (create == nullptr) {
    Error("Analytics provider '" + std::string(providerName) + "' is not linked in", true);
    return nullptr;
  }
  return create(*this, *_settings);
}

void AnalyticsService::Pause(bool isPause) {
  for (auto* provider : Providers()) {
    if (provider) provider->Pause(isPause);
  }
}

void AnalyticsService::Destroy() {
  if (_eventBus) ForEachSignal([this](auto handler) { _eventBus->Unsubscribe(std::move(handler)); });
  for (auto* provider : Providers()) {
    if (provider) provider->Destroy();
  }
}

void AnalyticsService::SendEvent(std::string_view name) { SendNamedEvent(std::string(name)); }

void AnalyticsService::SendFirstEvent(std::string_view name, std::string_view prefsKey) {
  const std::string event(name);
  SendOnce(event, prefsKey, [&] { return SendNamedEvent(event); });
}

void AnalyticsService::SendFirstEventJson(const std::string& name, const std::string& json, std::string_view prefsKey) {
  SendOnce(name, prefsKey, [&] { return SendEventJson(name, json); });
}

// True means the event was raised, whether or not a provider is subscribed; SendOnce stores the
// key on that result.
bool AnalyticsService::SendNamedEvent(const std::string& name) {
  if (!IsNameValid(name)) return false;
  Debug("Send event '" + name + "'", _settings->Debug);
  _onSendEvent.Invoke(name);
  return true;
}

bool AnalyticsService::SendEventJson(const std::string& name, const std::string& json) {
  if (!IsNameValid(name)) return false;
  if (json.empty()) {
    Error("Canceling sending an event. Json '" + json + "' is null", true);
    return false;
  }
  // Read before anything is raised, so a text that fails reaches no handler, and the false result
  // leaves a first event's key unstored.
  const std::optional<Engine::Json> parameters = ReadEventParameters(json);
  if (!parameters) {
    Error("Canceling sending an event. Json '" + json + "' is not valid", true);
    return false;
  }
  Debug("Send event '" + name + "', json '" + json + "'", _settings->Debug);
  _onSendEventJson.Invoke(name, *parameters);
  return true;
}

// Without the preferences service (its lookup has said so) nothing can be remembered, so
// a first event goes out like any other.
void AnalyticsService::SendOnce(const std::string& name, std::string_view prefsKey, const std::function<bool()>& send) {
  // PrefsKey "AnalyticsSettings", name "NewPlayerData" and caller's key "Step_1" give
  // "AnalyticsSettings_NewPlayerData_Step_1". Changing any of the three makes a new key, so the
  // event can go out once more.
  const std::string key = _settings->PrefsKey + "_" + name + "_" + std::string(prefsKey);
  if (_preferences && _preferences->HasKey(key)) {
    Warning("Canceling sending an first event. Event has already been sent previously. Prefs key '" + key + "'",
            _settings->DebugCanceledEvents);
    return;
  }
  // `send` stands first in the condition so that it runs even without preferences. A refused event
  // stores nothing and can be tried again.
  if (send() && _preferences) _preferences->SaveBool(key, true);
}

bool AnalyticsService::IsNameValid(const std::string& name) {
  if (!name.empty()) return true;
  Error("Canceling sending an event. Name '" + name + "' is null", true);
  return false;
}

void AnalyticsService::OnAdRevenue(const Mediation::AdRevenueData& data) {
  Debug("Send ad revenue. Json '" + JsonExtensions::ToJson(data) + "'", _settings->Debug);
  _onSendAdRevenue.Invoke(data);
}

void AnalyticsService::OnPurchaseRevenue(const PurchaseRevenueData& data) {
  // The store's receipt proves the purchase: a log line shows only its size.
  PurchaseRevenueData shown = data;
  // A receipt of 2048 characters is logged as "2048 bytes"; the providers still get the full
  // `data` below.
  shown.Receipt = std::to_string(data.Receipt.size()) + " bytes";
  Debug("Send purchase revenue. Json '" + JsonExtensions::ToJson(shown) + "'", _settings->Debug);
  _onSendPurchaseRevenue.Invoke(data);
}

}  // namespace Kivo::Services::Analytics
