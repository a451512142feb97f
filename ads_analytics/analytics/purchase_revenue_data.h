#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// One purchase, as the host application raises it on the event bus.
struct PurchaseRevenueData {
  // Who processed the payment.
  std::string Provider;
  // The exact amount as invariant decimal text ("0.99"): a double cannot hold most
  // prices exactly.
  std::string Price;
  std::string Currency;
  std::string ProductID;
  std::string TransactionID;
  std::string Receipt;
  std::int32_t Quantity = 0;

  ENGINE_FIELDS(Provider, Price, Currency, ProductID, TransactionID, Receipt, Quantity)
};

}  // namespace Kivo::Services::Analytics
