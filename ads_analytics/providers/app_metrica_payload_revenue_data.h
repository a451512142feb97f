#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Kivo::Services::Analytics {

// The payload of a purchase reported to the app-metrics SDK: {"Provider":"..."}.
struct AppMetricaPayloadRevenueData {
  std::string Provider;
  ENGINE_FIELDS(Provider)
};

}  // namespace Kivo::Services::Analytics
