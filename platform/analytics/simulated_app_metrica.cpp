/*
 * Plays the metrics SDK locally by checking each call and recording the accepted ones. Activate
 * must succeed first, because the report methods go through Accepts before they look at their
 * arguments. A bad call ends in Refuse with an error line, and a good one in Record, which writes
 * to the log and the trail as configured. The stored configuration is read back only for its Logs
 * flag; the other settings are recorded but change nothing here.
 */
#include "platform/analytics/simulated_app_metrica.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/console/console.h"
#include "engine/serialization/json.h"
#include "platform/install_for_the_run.h"

namespace Platform::Analytics {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// 8-4-4-4-12 hexadecimal digits.
bool IsApiKey(std::string_view key) {
  // The 32 digits and 4 dashes make 36 characters. Checking the length first also means that the
  // loop sees every dash position.
  if (key.size() != 36) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    // Each dash follows its group: 8 digits fill indexes 0 to 7, so the first dash is at 8, and
    // groups of four put the next ones at 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? key[i] != '-' : !IsHex(key[i])) return false;
  }
  return true;
}

// Only the form is checked, three ASCII capitals: "usd" fails, but an unassigned code such as
// "ABC" passes.
bool IsCurrencyCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

std::shared_ptr<SimulatedAppMetrica> SimulatedAppMetrica::Install(Engine::IModuleHost& host) {
  auto metrics = std::make_shared<SimulatedAppMetrica>(AnalyticsTrail::InDataFolder(host.DataPath(), kTrailFile));
  InstallForTheRun<AppMetrica>(host, metrics);
  return metrics;
}

void SimulatedAppMetrica::Refuse(std::string_view call, std::string_view why) {
  Engine::Console::LogError(fmt::format("AppMetrica refused '{}': {}", call, why));
}

// Reports call this first, so before activation the caller sees this reason even when the
// arguments are wrong too.
bool SimulatedAppMetrica::Accepts(std::string_view call) {
  if (_activated) return true;
  Refuse(call, "the SDK is not activated");
  return false;
}

void SimulatedAppMetrica::Record(std::string_view call, std::string_view name, const Engine::Json& parameters) {
  if (_config.Logs) Engine::Console::Log(fmt::format("AppMetrica: {} '{}'", call, name));
  // The trail is optional; without one, an accepted call leaves at most the log line.
  if (_trail) _trail->Record(call, name, parameters);
}

bool SimulatedAppMetrica::Activate(const AppMetricaConfig& config) {
  if (_activated) {
    Engine::Console::LogWarning("AppMetrica is already activated; the new configuration is ignored");
    // This still answers true, since the SDK is active under its first configuration. The new key
    // is not even checked.
    return true;
  }
  // The key itself is never written anywhere.
  if (!IsApiKey(config.ApiKey)) {
    Refuse("activate", "the API key is not a valid key (a UUID of 36 characters)");
    // Nothing has been stored yet, so a later call with a valid key can still activate.
    return false;
  }
  _activated = true;
  // The configuration has to be in place before Record runs, because Record reads Logs from it;
  // otherwise the activation itself would miss its log line.
  _config = config;
  Record("activate", "",
         {{"crashReporting", config.CrashReporting},
          {"sessionTimeout", config.SessionTimeout},
          {"locationTracking", config.LocationTracking},
          {"logs", config.Logs},
          {"firstActivationAsUpdate", config.FirstActivationAsUpdate},
          {"dataSendingEnabled", config.DataSendingEnabled}});
  return true;
}

void SimulatedAppMetrica::ReportEvent(std::string_view name) {
  if (!Accepts("reportEvent")) return;
  if (name.empty()) return Refuse("reportEvent", "the event has no name");
  Record("reportEvent", name, Engine::Json::object());
}

void SimulatedAppMetrica::ReportEvent(std::string_view name, const Engine::Json& parameters) {
  if (!Accepts("reportEvent")) return;
  if (name.empty()) return Refuse("reportEvent", "the event has no name");
  // Arrays, plain values and null are refused here, where the caller gets a reason. The trail
  // would silently replace them with an empty object.
  if (!parameters.is_object()) {
    return Refuse("reportEvent", fmt::format("the parameters of '{}' are not a JSON object", name));
  }
  Record("reportEvent", name, parameters);
}

void SimulatedAppMetrica::ReportAdRevenue(const AppMetricaAdRevenue& revenue) {
  if (!Accepts("reportAdRevenue")) return;
  // This refuses NaN and both infinities, which JSON cannot express as numbers. Zero and negative
  // amounts pass.
  if (!std::isfinite(revenue.Amount)) return Refuse("reportAdRevenue", "the amount is not a number");
  if (!IsCurrencyCode(revenue.Currency)) {
    return Refuse("reportAdRevenue", fmt::format("'{}' is no ISO 4217 currency code", revenue.Currency));
  }
  Record("reportAdRevenue", "",
         {{"amount", revenue.Amount},
          {"currency", revenue.Currency},
          {"adType", Engine::ToString(revenue.AdType)},
          {"adNetwork", revenue.AdNetwork},
          {"adUnitId", revenue.AdUnitId},
          {"adUnitName", revenue.AdUnitName},
          {"adPlacementId", revenue.AdPlacementId},
          {"adPlacementName", revenue.AdPlacementName},
          {"precision", revenue.Precision}});
}

void SimulatedAppMetrica::ReportRevenue(const AppMetricaRevenue& revenue) {
  if (!Accepts("reportRevenue")) return;
  if (!IsCurrencyCode(revenue.Currency)) {
    return Refuse("reportRevenue", fmt::format("'{}' is no ISO 4217 currency code", revenue.Currency));
  }
  // The price gets no such check, so a PriceMicros of zero or less is recorded as given.
  if (revenue.Quantity <= 0) return Refuse("reportRevenue", "the quantity must be at least 1");
  // The product id serves as the line's name and is repeated among the parameters. It is not
  // checked, so it may be empty.
  Record("reportRevenue", revenue.ProductId,
         {{"priceMicros", revenue.PriceMicros},
          {"currency", revenue.Currency},
          {"productId", revenue.ProductId},
          {"quantity", revenue.Quantity},
          {"payload", revenue.Payload},
          {"receiptDataBytes", revenue.Receipt.Data.size()},
          {"receiptSigned", !revenue.Receipt.Signature.empty()}});
}

void SimulatedAppMetrica::ReportError(std::string_view message, std::string_view stackTrace) {
  if (!Accepts("reportError")) return;
  if (message.empty()) return Refuse("reportError", "the error has no message");
  // The message becomes the line's name. An empty stack trace is accepted and recorded as empty
  // text.
  Record("reportError", message, {{"stackTrace", stackTrace}});
}

void SimulatedAppMetrica::PauseSession() {
  // The flag is tested directly instead of through Accepts, which would log an error for a pause
  // that comes before activation.
  if (_activated) Record("pauseSession", "", Engine::Json::object());
}

void SimulatedAppMetrica::ResumeSession() {
  if (_activated) Record("resumeSession", "", Engine::Json::object());
}

}  // namespace Platform::Analytics
