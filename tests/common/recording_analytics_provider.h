/*
 * Turns each send hook it overrides into one string appended to a single list, so a test can check
 * what was sent and in what order across events, ad revenue and purchases.
 */
#pragma once

// An analytics provider that notes every event it is handed, as "<name>",
// "<name> <json>", "ad revenue <json>" or "purchase <json>".

#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics_provider_base.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Testing {

class RecordingAnalyticsProvider final : public Services::Analytics::AnalyticsProviderBase {
 public:
  RecordingAnalyticsProvider(Services::Analytics::IEventProviders& events,
                             const Services::Analytics::IAnalyticsProviderSettings& settings)
      : AnalyticsProviderBase(events, settings) {}

  // Nothing here empties the list, so a test that looks at it in stages has to clear it in
  // between.
  std::vector<std::string> Received;

 protected:
  void HandleSendEvent(const std::string& name) override { Received.push_back(name); }
  void HandleSendEventJson(const std::string& name, const Engine::Json& parameters) override {
    // With the name "level" and parameters that dump as {"n":3}, the entry reads: level {"n":3}
    Received.push_back(name + " " + parameters.dump());
  }
  void HandleSendAdRevenue(const Services::Mediation::AdRevenueData& data) override {
    Received.push_back("ad revenue " + Extensions::JsonExtensions::ToJson(data));
  }
  void HandleSendPurchaseRevenue(const Services::Analytics::PurchaseRevenueData& data) override {
    Received.push_back("purchase " + Extensions::JsonExtensions::ToJson(data));
  }
};

}  // namespace Kivo::Testing
