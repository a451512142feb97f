#include "ads_analytics/networks/web_network.h"

#include "device/stubs/not_supported.h"

namespace Kivo::Services::Mediation {

void WebNetwork::NotSupported() { Debug(NotSupportedLine("WebNetwork"), _settings->Debug); }

}  // namespace Kivo::Services::Mediation
