#pragma once

// Settings of the stand-ins are data assets with their defaults in code. A value outside
// its range (NaN included) is an error line naming the asset and the field, and the
// default:
//
//   FailRate = CheckedSetting("Platform/AdSdkSettings", "FailRate", FailRate, 0.0f, 1.0f, 0.1f);

#include <fmt/format.h>

#include <string_view>

#include "engine/console/console.h"

namespace Platform {

template <class T>
T CheckedSetting(std::string_view asset, std::string_view field, T value, T low, T high, T fallback) {
  if (value >= low && value <= high) return value;
  Engine::Console::LogError(
      fmt::format("'{}': {} {} is outside {} to {}; {} is used", asset, field, value, low, high, fallback));
  return fallback;
}

}  // namespace Platform
