#pragma once

// The game's settings records and catalogues, loaded once when the service is built.
// Each catalogue is keyed by its id and enumerates in ascending id order.
//
//   auto skill = staticData->GetStaticData(Data::SkillId::Skill3);   // nullptr, with an error line, if absent
//   for (const auto& [id, record] : staticData->Skills()) { ... }     // Skill1, Skill2, ...

#include <map>
#include <memory>

#include "framework/services/i_service.h"
#include "game/data/enemy_id.h"
#include "game/data/player_id.h"
#include "game/data/skill_id.h"
#include "game/data/window_id.h"
#include "game/static_data/records/enemy_static_data.h"
#include "game/static_data/records/player_static_data.h"
#include "game/static_data/records/skill_static_data.h"
#include "game/static_data/records/window_static_data.h"
#include "game/static_data/settings/currency_settings.h"
#include "game/static_data/settings/skills_settings.h"
#include "game/static_data/settings/spawner_settings.h"
#include "game/static_data/settings/statistics_settings.h"
#include "game/static_data/settings/ui_settings.h"

namespace App::Scripts::Services::StaticData {

template <class TId, class TRecord>
using Catalogue = std::map<TId, std::shared_ptr<const TRecord>>;

using WindowCatalogue = Catalogue<Data::WindowId, WindowStaticData>;
using SkillCatalogue = Catalogue<Data::SkillId, SkillStaticData>;
using PlayerCatalogue = Catalogue<Data::PlayerId, PlayerStaticData>;
using EnemyCatalogue = Catalogue<Data::EnemyId, EnemyStaticData>;

// A settings record, or nullptr when its asset was not found.
template <class TSettings>
using SettingsRecord = std::shared_ptr<const TSettings>;

class IStaticDataService : public virtual Kivo::Services::IProjectService {
 public:
  virtual const SettingsRecord<StaticData::UISettings>& UISettings() const = 0;
  virtual const SettingsRecord<StaticData::StatisticsSettings>& StatisticsSettings() const = 0;
  virtual const SettingsRecord<StaticData::CurrencySettings>& CurrencySettings() const = 0;
  virtual const SettingsRecord<StaticData::SkillsSettings>& SkillsSettings() const = 0;
  virtual const SettingsRecord<StaticData::SpawnerSettings>& SpawnerSettings() const = 0;
  virtual const WindowCatalogue& Windows() const = 0;
  virtual const SkillCatalogue& Skills() const = 0;
  virtual const PlayerCatalogue& Players() const = 0;
  virtual const EnemyCatalogue& Enemies() const = 0;

  // The record of `id`; nullptr and "Not found static data by '<id>'" when there is none.
  virtual std::shared_ptr<const WindowStaticData> GetStaticData(Data::WindowId id) = 0;
  virtual std::shared_ptr<const SkillStaticData> GetStaticData(Data::SkillId id) = 0;
  virtual std::shared_ptr<const PlayerStaticData> GetStaticData(Data::PlayerId id) = 0;
  virtual std::shared_ptr<const EnemyStaticData> GetStaticData(Data::EnemyId id) = 0;
};

}  // namespace App::Scripts::Services::StaticData
