#include "ads_analytics/providers/tenjin_provider.h"

#include "device/stubs/not_supported.h"

namespace Kivo::Services::Analytics {

TenjinProvider::TenjinProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings)
    : AnalyticsProviderBase(eventProviders, settings.TenjinSettings), _debug(settings.Debug) {}

void TenjinProvider::HandleSendEvent(const std::string&) { LogNotSupported(); }

void TenjinProvider::HandleSendEventJson(const std::string&, const std::string&) { LogNotSupported(); }

void TenjinProvider::HandleSendAdRevenue(const Mediation::AdRevenueData&) { LogNotSupported(); }

void TenjinProvider::HandleSendPurchaseRevenue(const PurchaseRevenueData&) { LogNotSupported(); }

void TenjinProvider::LogNotSupported() { Debug(NotSupportedLine("TenjinProvider"), _debug); }

}  // namespace Kivo::Services::Analytics
