#include "engine/resources/data_asset_types.h"

#include "engine/core/registry.h"

namespace Engine {

namespace {

Registry<DataAssetTypes::Factory>& Factories() {
  static Registry<DataAssetTypes::Factory> factories("Data asset type");
  return factories;
}

}  // namespace

bool DataAssetTypes::Register(std::string_view name, std::string_view typeName, Factory factory) {
  return Factories().Add(name, typeName, std::move(factory)) != nullptr;
}

std::shared_ptr<DataAsset> DataAssetTypes::Create(std::string_view name, const Json& json,
                                                  std::vector<FieldFault>* faults) {
  const Factory* factory = Factories().Find(name);
  return factory ? (*factory)(json, faults) : nullptr;
}

}  // namespace Engine
