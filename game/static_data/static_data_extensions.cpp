/*
 * Turns each static lookup into a call on the registered static data service, through one shared
 * template.
 */
#include "game/static_data/static_data_extensions.h"

#include "framework/services/service_lookup.h"

namespace App::Scripts::Services::StaticData {

namespace {

// The return type is taken from the GetStaticData overload that TId selects, so a WindowId gives a
// WindowStaticData pointer and a SkillId a SkillStaticData pointer.
template <class TId>
auto Forward(TId id) -> decltype(std::declval<IStaticDataService&>().GetStaticData(id)) {
  const auto service = Kivo::Services::ServiceLookup::Get<IStaticDataService>();
  return service ? service->GetStaticData(id) : nullptr;
}

}  // namespace

std::shared_ptr<const WindowStaticData> StaticDataExtensions::GetStaticData(Data::WindowId id) { return Forward(id); }
std::shared_ptr<const SkillStaticData> StaticDataExtensions::GetStaticData(Data::SkillId id) { return Forward(id); }
std::shared_ptr<const PlayerStaticData> StaticDataExtensions::GetStaticData(Data::PlayerId id) { return Forward(id); }
std::shared_ptr<const EnemyStaticData> StaticDataExtensions::GetStaticData(Data::EnemyId id) { return Forward(id); }

}  // namespace App::Scripts::Services::StaticData
