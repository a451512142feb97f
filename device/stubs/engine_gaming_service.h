#pragma once

#include <string>

#include "device/stubs/i_engine_gaming_service.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::EngineGaming {

// Where the online services exist, their set-up reads EngineGamingSettings from this
// path; here nothing is loaded and nothing is done.
class EngineGamingService final : public ServiceBase, public IEngineGamingService {
 private:
  const std::string _sourceSettings = "Kivo/EngineGamingSettings";
};

}  // namespace Kivo::Services::EngineGaming
