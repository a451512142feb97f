#pragma once

// The analytics service's side that providers see: the events it raises for every event
// it sends. A provider subscribes its handlers in its constructor and removes them in
// Destroy. A payload event comes as the JSON object the service read from its text, once
// for every provider.

#include <string>

#include "ads_analytics/analytics/purchase_revenue_data.h"
#include "ads_analytics/mediation/ad_revenue_data.h"
#include "engine/core/event.h"
#include "engine/serialization/json.h"

namespace Kivo::Services::Analytics {

class IEventProviders {
 public:
  virtual ~IEventProviders() = default;
  // A named event without payload.
  virtual Engine::Event<const std::string&>& OnSendEvent() = 0;
  // A named event and its payload: a JSON object with at least one member.
  virtual Engine::Event<const std::string&, const Engine::Json&>& OnSendEventJson() = 0;
  virtual Engine::Event<const Mediation::AdRevenueData&>& OnSendAdRevenue() = 0;
  virtual Engine::Event<const PurchaseRevenueData&>& OnSendPurchaseRevenue() = 0;
};

}  // namespace Kivo::Services::Analytics
