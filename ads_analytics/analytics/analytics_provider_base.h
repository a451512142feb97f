#pragma once

// What every analytics provider shares: its handlers are subscribed to the service's
// events in the constructor and removed in Destroy, each only when the provider's
// settings ask for it (CustomEvents: named and JSON events; AdRevenue: paid ad
// impressions; PurchaseRevenue: purchases).
//
//   class FirebaseAnalyticsProvider final : public AnalyticsProviderBase {
//     FirebaseAnalyticsProvider(IEventProviders& events, const AnalyticsSettings& settings)
//         : AnalyticsProviderBase(events, settings.FirebaseAnalyticsSettings) {}
//     void HandleSendEvent(const std::string& name) override;
//     ...
//   };

#include <string>

#include "ads_analytics/analytics/analytics_provider_settings.h"
#include "ads_analytics/analytics/i_analytics_provider.h"
#include "ads_analytics/analytics/i_event_providers.h"
#include "ads_analytics/analytics/purchase_revenue_data.h"
#include "engine/serialization/json.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services::Analytics {

class AnalyticsProviderBase : public NetKivo, public IAnalyticsProvider {
 public:
  void Pause(bool isPause) override { (void)isPause; }
  // Removes the handlers under the flags as they are now.
  void Destroy() override;

 protected:
  // `settings` must outlive the provider (it is part of the analytics settings asset).
  AnalyticsProviderBase(IEventProviders& eventProviders, const IAnalyticsProviderSettings& settings);

  virtual void HandleSendEvent(const std::string& name) = 0;
  // `parameters`: the event's payload, a JSON object with at least one member.
  virtual void HandleSendEventJson(const std::string& name, const Engine::Json& parameters) = 0;
  virtual void HandleSendAdRevenue(const Mediation::AdRevenueData& data) = 0;
  virtual void HandleSendPurchaseRevenue(const PurchaseRevenueData& data) = 0;

  IEventProviders& _eventProviders;
  const IAnalyticsProviderSettings& _settings;

 private:
  // From the constructor: the handlers dispatch virtually when the events are raised, by
  // which time the provider is whole.
  void Subscribe();
};

}  // namespace Kivo::Services::Analytics
