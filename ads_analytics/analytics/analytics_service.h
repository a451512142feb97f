#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads_analytics/analytics/analytics_settings.h"
#include "ads_analytics/analytics/i_analytics_provider.h"
#include "ads_analytics/analytics/i_analytics_service.h"
#include "ads_analytics/analytics/i_event_providers.h"
#include "ads_analytics/mediation/banner_ad_data.h"
#include "ads_analytics/mediation/interstitial_ad_data.h"
#include "ads_analytics/mediation/rewarded_ad_data.h"
#include "framework/event_bus/i_event_bus_service.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"

namespace Kivo::Services::Analytics {

// Validates and logs every event, then raises it for the providers; a payload's JSON is
// read once, here, and every provider gets what was read. A first event's key is
// PrefsKey + "_" + event name + "_" + the caller's key, stored once the event is sent.
// Ad revenue and purchases raised on the event bus are relayed to the providers, and the
// mediation's ad counts are sent as events named after their record ("BannerAdData").
class AnalyticsService final : public ServiceBase, public IAnalyticsService, public IEventProviders {
 public:
  AnalyticsService();

  void Inject() override;
  void Pause(bool isPause) override;
  void Destroy() override;

  using IAnalyticsService::SendEvent;
  using IAnalyticsService::SendFirstEvent;
  void SendFirstEvent(std::string_view name, std::string_view prefsKey) override;
  void SendEvent(std::string_view name) override;

  Engine::Event<const std::string&>& OnSendEvent() override { return _onSendEvent; }
  Engine::Event<const std::string&, const Engine::Json&>& OnSendEventJson() override { return _onSendEventJson; }
  Engine::Event<const Mediation::AdRevenueData&>& OnSendAdRevenue() override { return _onSendAdRevenue; }
  Engine::Event<const PurchaseRevenueData&>& OnSendPurchaseRevenue() override { return _onSendPurchaseRevenue; }

 protected:
  void Init() override;
  bool SendEventJson(const std::string& name, const std::string& json) override;
  void SendFirstEventJson(const std::string& name, const std::string& json, std::string_view prefsKey) override;

 private:
  // The provider of that row when its settings' Register flag is set.
  std::unique_ptr<IAnalyticsProvider> CreateIfRegistered(std::string_view providerName,
                                                         const IAnalyticsProviderSettings& provider);
  bool SendNamedEvent(const std::string& name);
  // Runs `send` unless the key of this first event is stored; stores it once sent.
  void SendOnce(const std::string& name, std::string_view prefsKey, const std::function<bool()>& send);
  bool IsNameValid(const std::string& name);
  void OnAdRevenue(const Mediation::AdRevenueData& data);
  void OnPurchaseRevenue(const PurchaseRevenueData& data);
  void OnBannerAdCount(const Mediation::BannerAdData& data) { SendEvent(data); }
  void OnInterstitialAdCount(const Mediation::InterstitialAdData& data) { SendEvent(data); }
  void OnRewardedAdCount(const Mediation::RewardedAdData& data) { SendEvent(data); }
  // Subscribes to or unsubscribes from the five records of the event bus, in this order.
  template <class TChange>
  void ForEachSignal(TChange change);
  std::array<IAnalyticsProvider*, 3> Providers() const {
    return {_appMetricaProvider.get(), _firebaseAnalyticsProvider.get(), _tenjinProvider.get()};
  }

  const std::string _sourceSettings = "Kivo/AnalyticsSettings";
  const std::shared_ptr<const AnalyticsSettings> _settings;
  Engine::Event<const std::string&> _onSendEvent;
  Engine::Event<const std::string&, const Engine::Json&> _onSendEventJson;
  Engine::Event<const Mediation::AdRevenueData&> _onSendAdRevenue;
  Engine::Event<const PurchaseRevenueData&> _onSendPurchaseRevenue;
  std::shared_ptr<EventBus::IEventBusService> _eventBus;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
  // Those whose Register flag is set, created in Init in this order.
  std::unique_ptr<IAnalyticsProvider> _appMetricaProvider;
  std::unique_ptr<IAnalyticsProvider> _firebaseAnalyticsProvider;
  std::unique_ptr<IAnalyticsProvider> _tenjinProvider;
};

}  // namespace Kivo::Services::Analytics
