#pragma once

// The ad network adapters the mediation service can create, one row each under the name
// of its MediationNetwork member. Each adapter enters its row in its own file, so the
// service knows none of them:
//
//   ENGINE_FACTORY_ROW(MediationNetworkRows, Engine::ToString(MediationNetwork::CAS), CASNetwork)

#include <memory>

#include "ads_analytics/mediation/i_mediation_network.h"
#include "ads_analytics/mediation/mediation_settings.h"
#include "engine/core/factory_rows.h"

namespace Kivo::Services::Mediation {

using MediationNetworkRows = Engine::FactoryRows<IMediationNetwork, std::shared_ptr<const MediationSettings>>;

}  // namespace Kivo::Services::Mediation
