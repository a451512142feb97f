#pragma once

// Catalogue lookups for code that holds no reference to the static data service: each
// forwards to the service registered under IStaticDataService.
//
//   auto window = StaticDataExtensions::GetStaticData(Data::WindowId::GameHUD);

#include <memory>

#include "game/static_data/i_static_data_service.h"

namespace App::Scripts::Services::StaticData {

class StaticDataExtensions {
 public:
  // nullptr, with the not-registered line, when no static data service is registered.
  static std::shared_ptr<const WindowStaticData> GetStaticData(Data::WindowId id);
  static std::shared_ptr<const SkillStaticData> GetStaticData(Data::SkillId id);
  static std::shared_ptr<const PlayerStaticData> GetStaticData(Data::PlayerId id);
  static std::shared_ptr<const EnemyStaticData> GetStaticData(Data::EnemyId id);
};

}  // namespace App::Scripts::Services::StaticData
