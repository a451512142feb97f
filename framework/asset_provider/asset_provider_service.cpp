/*
 * Loads the settings on construction; _sourceSettings is declared above _settings, so the path is
 * ready for the load.
 */
#include "framework/asset_provider/asset_provider_service.h"

#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::AssetProvider {

AssetProviderService::AssetProviderService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<AssetProviderSettings>(_sourceSettings)) {}

}  // namespace Kivo::Services::AssetProvider
