/*
 * Backs the static data interface with members that are filled while the object is constructed and
 * only read after that. The load paths are members too, read by the constructor's initialisers, so
 * the order of the declarations matters. The plain getters hand out a whole settings record or
 * catalogue, while the GetStaticData overloads pick one record out of a catalogue by its id.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/services/service_base.h"
#include "game/static_data/i_static_data_service.h"

namespace App::Scripts::Services::StaticData {

// Loads every settings record and catalogue under "Services/" in its constructor, so
// they are in memory before any project service is injected. A catalogue file that
// repeats an id already taken is reported and left out: the first file, in path order,
// keeps the id.
class StaticDataService final : public Kivo::Services::ServiceBase, public IStaticDataService {
 public:
  StaticDataService();

  // The reference is to the service's own pointer, so code that may outlive the service has to
  // copy it. The pointer is null when the asset was not found.
  const SettingsRecord<StaticData::UISettings>& UISettings() const override { return _uiSettings; }
  const SettingsRecord<StaticData::StatisticsSettings>& StatisticsSettings() const override {
    return _statisticsSettings;
  }
  const SettingsRecord<StaticData::CurrencySettings>& CurrencySettings() const override { return _currencySettings; }
  const SettingsRecord<StaticData::SkillsSettings>& SkillsSettings() const override { return _skillsSettings; }
  const SettingsRecord<StaticData::SpawnerSettings>& SpawnerSettings() const override { return _spawnerSettings; }
  // Refers to the service's own map, without a copy. Searching it directly writes no error line
  // for an absent id, unlike GetStaticData.
  const WindowCatalogue& Windows() const override { return _windows; }
  const SkillCatalogue& Skills() const override { return _skills; }
  const PlayerCatalogue& Players() const override { return _players; }
  const EnemyCatalogue& Enemies() const override { return _enemies; }

  std::shared_ptr<const WindowStaticData> GetStaticData(Data::WindowId id) override;
  std::shared_ptr<const SkillStaticData> GetStaticData(Data::SkillId id) override;
  std::shared_ptr<const PlayerStaticData> GetStaticData(Data::PlayerId id) override;
  std::shared_ptr<const EnemyStaticData> GetStaticData(Data::EnemyId id) override;

 private:
  // These templates are private and defined in the .cpp file, which is enough because only the
  // members there use them.
  template <class TRecord, class TId>
  Catalogue<TId, TRecord> LoadCatalogue(std::string_view path, TId TRecord::*id);
  template <class TId, class TRecord>
  std::shared_ptr<const TRecord> Find(const Catalogue<TId, TRecord>& catalogue, TId id);

  static constexpr std::string_view _servicesPath = "Services";
  // Members are initialised in declaration order, whatever order the constructor lists them in.
  // The path strings must stay above the records, or the loads would read strings that are not yet
  // constructed.
  const std::string _uiSettingsPath = std::string(_servicesPath) + "/UISettings";
  const std::string _statisticsSettingsPath = std::string(_servicesPath) + "/StatisticsSettings";
  const std::string _currencySettingsPath = std::string(_servicesPath) + "/CurrencySettings";
  const std::string _skillsSettingsPath = std::string(_servicesPath) + "/SkillsSettings";
  const std::string _spawnerSettingsPath = std::string(_servicesPath) + "/SpawnerSettings";
  const std::string _windowsPath = std::string(_servicesPath) + "/WindowStaticData";
  const std::string _skillsPath = std::string(_servicesPath) + "/SkillStaticData";
  const std::string _playersPath = std::string(_servicesPath) + "/PlayerStaticData";
  const std::string _enemiesPath = std::string(_servicesPath) + "/EnemyStaticData";

  // The records are shared pointers to const: a user can keep one alive but cannot change it
  // through the pointer.
  SettingsRecord<StaticData::UISettings> _uiSettings;
  SettingsRecord<StaticData::StatisticsSettings> _statisticsSettings;
  SettingsRecord<StaticData::CurrencySettings> _currencySettings;
  SettingsRecord<StaticData::SkillsSettings> _skillsSettings;
  SettingsRecord<StaticData::SpawnerSettings> _spawnerSettings;
  WindowCatalogue _windows;
  SkillCatalogue _skills;
  PlayerCatalogue _players;
  EnemyCatalogue _enemies;
};

}  // namespace App::Scripts::Services::StaticData
