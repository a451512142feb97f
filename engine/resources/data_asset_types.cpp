#include "engine/resources/data_asset_types.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, DataAssetTypes::Factory, std::less<>>& Factories() {
  static std::map<std::string, DataAssetTypes::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

bool DataAssetTypes::Register(std::string_view name, Factory factory) {
  Factories()[std::string(name)] = std::move(factory);
  return true;
}

std::shared_ptr<DataAsset> DataAssetTypes::Create(std::string_view name, const Json& json) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second(json);
}

}  // namespace Engine
