#pragma once

#include <memory>
#include <string>

#include "framework/asset_provider/asset_provider_settings.h"
#include "framework/services/i_service.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::AssetProvider {

class IAssetProviderService : public virtual IKivoService {};

// A place for asset loading strategies; it offers nothing yet beyond its settings.
class AssetProviderService final : public ServiceBase, public IAssetProviderService {
 public:
  AssetProviderService();

 private:
  const std::string _sourceSettings = "Kivo/AssetProviderSettings";
  std::shared_ptr<const AssetProviderSettings> _settings;
};

}  // namespace Kivo::Services::AssetProvider
