#pragma once

// The analytics providers the analytics service can create, one row each under the
// provider's class name. Each provider enters its row in its own file, so the service
// knows none of them:
//
//   ENGINE_FACTORY_ROW(AnalyticsProviderRows, "TenjinProvider", TenjinProvider)

#include "ads_analytics/analytics/analytics_settings.h"
#include "ads_analytics/analytics/i_analytics_provider.h"
#include "ads_analytics/analytics/i_event_providers.h"
#include "engine/core/factory_rows.h"

namespace Kivo::Services::Analytics {

using AnalyticsProviderRows = Engine::FactoryRows<IAnalyticsProvider, IEventProviders&, const AnalyticsSettings&>;

}  // namespace Kivo::Services::Analytics
