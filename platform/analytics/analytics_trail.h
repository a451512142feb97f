#pragma once

// The record an analytics SDK keeps of the calls it accepted: one JSON object per line
// (JSON Lines) with the time, the call, its name and its parameters, for a developer to
// read with jq:
//
//   {"time":"2025-05-01T09:30:00.125Z","call":"logEvent","name":"ad_impression","parameters":{"value":0.0042}}
//
//   AnalyticsTrail trail(dataPath / "analytics" / "firebase_analytics.jsonl", {.MaxFileBytes = 1 << 20, .KeepFiles =
//   3}); trail.Record("logEvent", "level_up", {{"level", 3}});
//
// The files are capped (see AnalyticsTrailSettings). A trail that cannot be written
// (read-only folder, full disk) says so in one error line and drops lines until it can
// write again, which it says too; the game goes on either way.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/serialization/json.h"
#include "platform/analytics/trail_storage.h"

namespace Platform::Analytics {

class AnalyticsTrail {
 public:
  struct Limits {
    std::uintmax_t MaxFileBytes = 1024 * 1024;
    int KeepFiles = 3;
  };

  AnalyticsTrail(std::filesystem::path file, Limits limits,
                 std::shared_ptr<TrailStorage> storage = TrailStorage::Disk());

  // The trail <dataPath>/analytics/<fileName> on the disk, with the limits of
  // AnalyticsTrailSettings::Load().
  static std::shared_ptr<AnalyticsTrail> InDataFolder(const std::filesystem::path& dataPath, std::string_view fileName);

  // Appends the call's line; `parameters` is a JSON object.
  void Record(std::string_view call, std::string_view name, const Engine::Json& parameters);

  const std::filesystem::path& File() const { return _file; }
  // The file that the current one becomes at the `age`-th rotation from now: File() for
  // 0, then <sdk>.1.jsonl, <sdk>.2.jsonl, ...
  std::filesystem::path Rotated(int age) const;

 private:
  void Append(const std::string& line);
  std::error_code Prepare();
  std::error_code Rotate();
  void Report(std::string_view what, const std::error_code& error);

  std::filesystem::path _file;
  Limits _limits;
  std::shared_ptr<TrailStorage> _storage;
  // Known once the folder is there; forgotten after a failure.
  bool _prepared = false;
  std::uintmax_t _size = 0;
  bool _failing = false;
};

}  // namespace Platform::Analytics
