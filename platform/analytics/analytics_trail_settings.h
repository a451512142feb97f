#pragma once

// How much of the analytics SDKs' trails is kept: resources/Platform/AnalyticsTrailSettings.json,
// with these defaults. Each SDK's trail is at most KeepFiles files of MaxFileBytes each:
// when the current file would grow past its cap it becomes <sdk>.1.jsonl, the older
// ones move up one number, and the oldest is dropped.

#include <cstdint>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"

namespace Platform::Analytics {

struct AnalyticsTrailSettings final : Engine::DataAsset {
  static constexpr std::string_view kPath = "Platform/AnalyticsTrailSettings";

  std::int64_t MaxFileBytes = 1024 * 1024;
  int KeepFiles = 3;

  ENGINE_FIELDS(MaxFileBytes, KeepFiles)

  // The asset at kPath with its values checked; the defaults when there is none.
  static AnalyticsTrailSettings Load();
};

}  // namespace Platform::Analytics
