/*
 * Sends the network's not-supported line through Debug, under the settings' Debug flag.
 */
#include "ads_analytics/networks/web_network.h"

#include "platform/not_supported.h"

namespace Kivo::Services::Mediation {

void WebNetwork::NotSupported() { Debug(Platform::NotSupportedLine("WebNetwork"), _settings->Debug); }

}  // namespace Kivo::Services::Mediation
