/*
 * Meets the provider interface without any SDK behind it. The four send handlers ignore their
 * arguments and all end in LogNotSupported, which passes one fixed line to Debug.
 */
#include "ads_analytics/providers/tenjin_provider.h"

#include "ads_analytics/analytics/analytics_provider_rows.h"
#include "platform/not_supported.h"

namespace Kivo::Services::Analytics {

// Copies the Debug flag, so a later change of the setting does not reach this provider.
TenjinProvider::TenjinProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings)
    : AnalyticsProviderBase(eventProviders, settings.TenjinSettings), _debug(settings.Debug) {}

void TenjinProvider::HandleSendEvent(const std::string&) { LogNotSupported(); }

void TenjinProvider::HandleSendEventJson(const std::string&, const Engine::Json&) { LogNotSupported(); }

void TenjinProvider::HandleSendAdRevenue(const Mediation::AdRevenueData&) { LogNotSupported(); }

void TenjinProvider::HandleSendPurchaseRevenue(const PurchaseRevenueData&) { LogNotSupported(); }

// The line names the provider but not the event, so different kinds of events look the same in the
// log.
void TenjinProvider::LogNotSupported() { Debug(Platform::NotSupportedLine("TenjinProvider"), _debug); }

ENGINE_FACTORY_ROW(AnalyticsProviderRows, "TenjinProvider", TenjinProvider)

}  // namespace Kivo::Services::Analytics
