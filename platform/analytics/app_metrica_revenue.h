#pragma once

// What the app-metrics SDK is told of money earned: the revenue of an ad impression,
// and an in-app purchase with its store receipt. Currencies are ISO 4217 codes ("USD").

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

namespace Platform::Analytics {

ENGINE_ENUM(AppMetricaAdType, int, Banner = 0, Interstitial = 1, Mrec = 2, Native = 3, Rewarded = 4, Other = 5)

struct AppMetricaAdRevenue {
  double Amount = 0;
  std::string Currency;
  AppMetricaAdType AdType = AppMetricaAdType::Banner;
  std::string AdNetwork;
  std::string AdUnitId;
  std::string AdUnitName;
  std::string AdPlacementId;
  std::string AdPlacementName;
  // How exact the amount is, as the ad SDK tells it.
  std::string Precision;
};

struct AppMetricaReceipt {
  std::string Data;
  std::string Signature;
};

struct AppMetricaRevenue {
  // The price in millionths of the currency's unit: 0.99 USD is 990000.
  std::int64_t PriceMicros = 0;
  std::string Currency;
  std::string Payload;
  std::string ProductId;
  AppMetricaReceipt Receipt;
  int Quantity = 1;
};

}  // namespace Platform::Analytics
