/*
 * Activates the SDK in the constructor and from then on forwards events, ad revenue, purchases and
 * session changes to it. The result of that activation, _activated, is the gate shared by the
 * whole class: Pause and the HandleSend methods do nothing without it. The console subscription is
 * made in the constructor and undone in Destroy, under the same two conditions. Purchases take a
 * longer path than the rest, since their price text must first become a whole number of micros.
 */
#include "ads_analytics/providers/app_metrica_provider.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics_provider_rows.h"
#include "ads_analytics/providers/app_metrica_payload_revenue_data.h"
#include "ads_analytics/providers/decimal_price.h"
#include "engine/console/console.h"
#include "engine/core/event.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/serialization/json_extensions.h"
#include "platform/analytics/app_metrica.h"

namespace Kivo::Services::Analytics {

using Platform::Analytics::AppMetrica;

// _appMetricaSettings is a reference, not a copy, so the settings passed here must outlive the
// provider: Destroy still reads CrashReporting through it. The Debug flag is copied.
AppMetricaProvider::AppMetricaProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings)
    : AnalyticsProviderBase(eventProviders, settings.AppMetricaSettings),
      _appMetricaSettings(settings.AppMetricaSettings),
      _debug(settings.Debug) {
  _activated = AppMetrica::Current().Activate({.ApiKey = _appMetricaSettings.ApiKey,
                                               .CrashReporting = _appMetricaSettings.CrashReporting,
                                               .SessionTimeout = _appMetricaSettings.SessionTimeout,
                                               .LocationTracking = _appMetricaSettings.LocationTracking,
                                               .Logs = _appMetricaSettings.Logs,
                                               .FirstActivationAsUpdate = false,
                                               .DataSendingEnabled = _appMetricaSettings.DataSendingEnabled});
  // Leaving here also skips the subscription below, which is why HandleLogMessage can report
  // without testing _activated itself.
  if (!_activated) return;
  Debug("AppMetrica successfully initialized", _debug);
  if (_appMetricaSettings.CrashReporting) {
    Engine::Console::OnMessageReceived().Subscribe(ENGINE_ACTION(&AppMetricaProvider::HandleLogMessage));
  }
}

void AppMetricaProvider::Pause(bool isPause) {
  if (!_activated) return;
  if (isPause) {
    AppMetrica::Current().PauseSession();
  } else {
    AppMetrica::Current().ResumeSession();
  }
}

// The condition repeats the constructor's, so only a subscription that was made is removed.
// CrashReporting is read again here and must still have the value it had at construction, or the
// two calls no longer pair up.
void AppMetricaProvider::Destroy() {
  AnalyticsProviderBase::Destroy();
  if (_activated && _appMetricaSettings.CrashReporting) {
    Engine::Console::OnMessageReceived().Unsubscribe(ENGINE_ACTION(&AppMetricaProvider::HandleLogMessage));
  }
}

void AppMetricaProvider::HandleSendEvent(const std::string& name) {
  if (_activated) AppMetrica::Current().ReportEvent(name);
}

void AppMetricaProvider::HandleSendEventJson(const std::string& name, const Engine::Json& parameters) {
  if (_activated) AppMetrica::Current().ReportEvent(name, parameters);
}

// The SDK knows fewer ad types than the mediation: the others ("AppOpen", "None") count
// as banners.
void AppMetricaProvider::HandleSendAdRevenue(const Mediation::AdRevenueData& data) {
  if (!_activated) return;
  // The ad unit is passed as an id and the placement as a name; their counterparts, AdUnitName and
  // AdPlacementId, stay empty.
  AppMetrica::Current().ReportAdRevenue({.Amount = data.Revenue,
                                         .Currency = data.Currency,
                                         .AdType = Extensions::EnumExtensions::ToEnumOrDefault(
                                             data.AdType, Platform::Analytics::AppMetricaAdType::Banner),
                                         .AdNetwork = data.Network,
                                         .AdUnitId = data.AdUnitId,
                                         .AdUnitName = {},
                                         .AdPlacementId = {},
                                         .AdPlacementName = data.Placement,
                                         .Precision = data.PriceAccuracy});
}

void AppMetricaProvider::HandleSendPurchaseRevenue(const PurchaseRevenueData& data) {
  if (!_activated) return;
  // Two steps can fail, and the error line tells them apart by whether price is set. "4.99" parses
  // and gives 4990000 micros; "4,99" does not parse; "99999999999999" parses, but a million times
  // that is above the 64-bit limit, so only micros is empty.
  const auto price = DecimalPrice::Parse(data.Price);
  const auto micros = price ? price->ToMicros() : std::nullopt;
  if (!micros) {
    // The constant true stands where the initialization line passes _debug, so the Debug setting
    // has no say in whether a lost purchase is mentioned.
    Error(fmt::format("Purchase '{0}' not reported: its price '{1}' {2}", data.ProductID, data.Price,
                      price ? "does not fit in 64-bit micros" : "is not a decimal number"),
          true);
    return;
  }
  // PriceMicros comes from Price alone and is neither multiplied nor divided by the quantity.
  AppMetrica::Current().ReportRevenue(
      {.PriceMicros = *micros,
       .Currency = data.Currency,
       .Payload = Extensions::JsonExtensions::ToJson(AppMetricaPayloadRevenueData{data.Provider}),
       .ProductId = data.ProductID,
       .Receipt = {.Data = data.Receipt, .Signature = {}},
       // A purchase raised without its quantity has 0, which the SDK counts as one item.
       .Quantity = data.Quantity == 0 ? 1 : data.Quantity});
}

void AppMetricaProvider::HandleLogMessage(std::string_view condition, std::string_view stackTrace,
                                          Engine::LogMessageType type) {
  // Console messages of every other type are ignored, so an ordinary log line never becomes an SDK
  // error report.
  if (type == Engine::LogMessageType::Exception) AppMetrica::Current().ReportError(condition, stackTrace);
}

// The text is a key of its own in the row: renaming the class does not change it.
ENGINE_FACTORY_ROW(AnalyticsProviderRows, "AppMetricaProvider", AppMetricaProvider)

}  // namespace Kivo::Services::Analytics
