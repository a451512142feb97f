/*
 * Turns each recorded call into one JSON line and appends it through a TrailStorage, keeping files
 * within their caps. Record builds the line; Append prepares the folder, rotates when the line
 * would not fit, then writes. Every storage error ends in Report, which sends the next Append back
 * through Prepare. _size mirrors the current file's length between writes, so it has to change
 * along with the file.
 */
#include "platform/analytics/analytics_trail.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/console/console.h"
#include "platform/analytics/analytics_trail_settings.h"

namespace Platform::Analytics {

namespace {

// UTC with milliseconds, as ISO 8601 writes it.
std::string Now() {
  const auto now = std::chrono::system_clock::now();
  // Rounding down to the second leaves a remainder of 0 to 999 milliseconds, which fits the
  // three-digit field.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)),
                     milliseconds);
}

}  // namespace

AnalyticsTrail::AnalyticsTrail(std::filesystem::path file, Limits limits, std::shared_ptr<TrailStorage> storage)
    : _file(std::move(file)), _limits(limits), _storage(std::move(storage)) {
  if (_limits.KeepFiles < 1) _limits.KeepFiles = 1;
}

std::shared_ptr<AnalyticsTrail> AnalyticsTrail::InDataFolder(const std::filesystem::path& dataPath,
                                                             std::string_view fileName) {
  const AnalyticsTrailSettings settings = AnalyticsTrailSettings::Load();
  return std::make_shared<AnalyticsTrail>(
      dataPath / "analytics" / fileName,
      Limits{static_cast<std::uintmax_t>(settings.MaxFileBytes), settings.KeepFiles});
}

std::filesystem::path AnalyticsTrail::Rotated(int age) const {
  if (age == 0) return _file;
  std::filesystem::path rotated = _file;
  // The number goes before the old extension: for trail.jsonl and age 1, "1" + ".jsonl" gives
  // trail.1.jsonl.
  rotated.replace_extension(std::to_string(age) + _file.extension().string());
  return rotated;
}

void AnalyticsTrail::Record(std::string_view call, std::string_view name, const Engine::Json& parameters) {
  Engine::Json line = Engine::Json::object();
  line["time"] = Now();
  line["call"] = call;
  line["name"] = name;
  line["parameters"] = parameters.is_object() ? parameters : Engine::Json::object();
  // Text that is not UTF-8 is shown with replacement characters rather than refused.
  Append(line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "\n");
}

void AnalyticsTrail::Append(const std::string& line) {
  if (line.size() > _limits.MaxFileBytes) {
    Engine::Console::LogError(
        fmt::format("Analytics trail '{}': a line of {} bytes is longer than a file may be; not recorded",
                    _file.string(), line.size()));
    return;
  }
  if (std::error_code error = Prepare()) return Report("cannot be written", error);
  // An empty file is not rotated, as the check above ensures the line fits in it. With a cap of
  // 1024 and a size of 1000, a 24-byte line still fits, while a 25-byte one rotates first.
  if (_size > 0 && _size + line.size() > _limits.MaxFileBytes) {
    if (std::error_code error = Rotate()) return Report("cannot be rotated", error);
  }
  if (std::error_code error = _storage->Append(_file, line)) return Report("cannot be written", error);
  _size += line.size();
  if (_failing) {
    _failing = false;
    Engine::Console::Log(fmt::format("Analytics trail '{}' is written again", _file.string()));
  }
}

std::error_code AnalyticsTrail::Prepare() {
  if (_prepared) return {};
  if (std::error_code error = _storage->CreateFolders(_file.parent_path())) return error;
  _size = _storage->SizeOf(_file);
  _prepared = true;
  return {};
}

std::error_code AnalyticsTrail::Rotate() {
  // The oldest goes first, then the rest move from old to new so that no rename overwrites a file
  // still to be kept. With KeepFiles at 3, .2 is removed, .1 becomes .2 and the current file
  // becomes .1. With 1, the current file itself is removed and the loop does nothing.
  if (std::error_code error = _storage->Remove(Rotated(_limits.KeepFiles - 1))) return error;
  for (int age = _limits.KeepFiles - 1; age > 0; --age) {
    if (std::error_code error = _storage->Rename(Rotated(age - 1), Rotated(age))) return error;
  }
  _size = 0;
  return {};
}

void AnalyticsTrail::Report(std::string_view what, const std::error_code& error) {
  // The file's state is uncertain after a failure, so the next Append creates the folder and
  // measures the size again.
  _prepared = false;
  if (_failing) return;
  _failing = true;
  Engine::Console::LogError(fmt::format("Analytics trail '{}' {} ({}); calls go unrecorded until it can be",
                                        _file.string(), what, error.message()));
}

}  // namespace Platform::Analytics
