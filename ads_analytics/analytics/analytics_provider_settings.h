#pragma once

#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// Which events of the analytics service a provider receives, and whether it exists.
class IAnalyticsProviderSettings {
 public:
  virtual ~IAnalyticsProviderSettings() = default;
  virtual bool GetRegister() const = 0;
  virtual bool GetCustomEvents() const = 0;
  virtual bool GetPurchaseRevenue() const = 0;
  virtual bool GetAdRevenue() const = 0;
};

// The flags every provider's settings share; each provider's record adds AdRevenue as
// its first own field.
struct AnalyticsProviderSettings : IAnalyticsProviderSettings {
  // Create this provider.
  bool Register = false;
  // Receive named events and JSON events.
  bool CustomEvents = false;
  // Receive purchase-revenue records.
  bool PurchaseRevenue = false;

  bool GetRegister() const final { return Register; }
  bool GetCustomEvents() const final { return CustomEvents; }
  bool GetPurchaseRevenue() const final { return PurchaseRevenue; }

  ENGINE_FIELDS(Register, CustomEvents, PurchaseRevenue)
};

}  // namespace Kivo::Services::Analytics
