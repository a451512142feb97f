/*
 * Fills the settings records and catalogues once, during construction, and answers lookups from
 * them afterwards. Each catalogue comes from one path, its records indexed by their own id field.
 * A lookup goes to the map of that id's type through Find, which reports a miss.
 */
#include "game/static_data/static_data_service.h"

#include <fmt/format.h>

#include "framework/resources/resources_extensions.h"

namespace App::Scripts::Services::StaticData {

using Kivo::Extensions::ResourcesExtensions;

// The member pointer passed to LoadCatalogue names the key field and also fixes the record and id
// types.
StaticDataService::StaticDataService()
    : _uiSettings(ResourcesExtensions::LoadResources<StaticData::UISettings>(_uiSettingsPath)),
      _statisticsSettings(ResourcesExtensions::LoadResources<StaticData::StatisticsSettings>(_statisticsSettingsPath)),
      _currencySettings(ResourcesExtensions::LoadResources<StaticData::CurrencySettings>(_currencySettingsPath)),
      _skillsSettings(ResourcesExtensions::LoadResources<StaticData::SkillsSettings>(_skillsSettingsPath)),
      _spawnerSettings(ResourcesExtensions::LoadResources<StaticData::SpawnerSettings>(_spawnerSettingsPath)),
      _windows(LoadCatalogue(_windowsPath, &WindowStaticData::WindowId)),
      _skills(LoadCatalogue(_skillsPath, &SkillStaticData::SkillId)),
      _players(LoadCatalogue(_playersPath, &PlayerStaticData::PlayerId)),
      _enemies(LoadCatalogue(_enemiesPath, &EnemyStaticData::EnemyId)) {}

template <class TRecord, class TId>
Catalogue<TId, TRecord> StaticDataService::LoadCatalogue(std::string_view path, TId TRecord::*id) {
  Catalogue<TId, TRecord> catalogue;
  for (auto& record : ResourcesExtensions::LoadResourcesAll<TRecord>(path)) {
    // The key is whatever id the record holds; None is not filtered out.
    const TId key = (*record).*id;
    // When the key is taken, try_emplace leaves the map as it is: if two files both carry SkillId
    // 3, the first one loaded stays and `added` is false for the second. `holder` then points at
    // the entry that stayed, so the error can name both files.
    const auto [holder, added] = catalogue.try_emplace(key, record);
    if (!added) {
      Error(fmt::format("Static data '{0}' has the id '{1}' of '{2}' and is left out", record->GetPath(),
                        Engine::ToString(key), holder->second->GetPath()),
            true);
    }
  }
  return catalogue;
}

template <class TId, class TRecord>
std::shared_ptr<const TRecord> StaticDataService::Find(const Catalogue<TId, TRecord>& catalogue, TId id) {
  // Uses find because operator[] would insert an empty entry for an unknown id.
  const auto found = catalogue.find(id);
  if (found != catalogue.end()) return found->second;
  Error(fmt::format("Not found static data by '{0}'", Engine::ToString(id)), true);
  return nullptr;
}

std::shared_ptr<const WindowStaticData> StaticDataService::GetStaticData(Data::WindowId id) {
  return Find(_windows, id);
}

std::shared_ptr<const SkillStaticData> StaticDataService::GetStaticData(Data::SkillId id) { return Find(_skills, id); }

std::shared_ptr<const PlayerStaticData> StaticDataService::GetStaticData(Data::PlayerId id) {
  return Find(_players, id);
}

std::shared_ptr<const EnemyStaticData> StaticDataService::GetStaticData(Data::EnemyId id) { return Find(_enemies, id); }

}  // namespace App::Scripts::Services::StaticData
