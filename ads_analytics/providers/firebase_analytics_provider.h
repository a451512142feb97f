#pragma once

// Analytics events to the Firebase Analytics SDK: named events as they are, JSON events
// with their top-level members as typed parameters, paid ad impressions and purchases as
// the standard events "ad_impression" and "purchase".
//
// A JSON member becomes a parameter by its value: text as text, a whole number within
// 32 bits as an integer, a boolean as 1 or 0, any other number as a double rounded to
// single precision, an object as its JSON text. Anything else (an array, null, a whole
// number beyond 32 bits, a number beyond the float range) is skipped after the line
// "Unknown type '<value>' in enum 'Object'".

#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics_provider_base.h"
#include "ads_analytics/analytics/analytics_settings.h"
#include "engine/serialization/json.h"
#include "platform/analytics/firebase_parameter.h"

namespace Kivo::Services::Analytics {

class FirebaseAnalyticsProvider final : public AnalyticsProviderBase {
 public:
  FirebaseAnalyticsProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings);

 protected:
  void HandleSendEvent(const std::string& name) override;
  void HandleSendEventJson(const std::string& name, const Engine::Json& parameters) override;
  void HandleSendAdRevenue(const Mediation::AdRevenueData& data) override;
  void HandleSendPurchaseRevenue(const PurchaseRevenueData& data) override;

 private:
  std::vector<Platform::Analytics::FirebaseParameter> ToParameters(const Engine::Json& object);
  void AddParameter(std::vector<Platform::Analytics::FirebaseParameter>& parameters, const std::string& member,
                    const Engine::Json& value);

  const bool _debug;
};

}  // namespace Kivo::Services::Analytics
