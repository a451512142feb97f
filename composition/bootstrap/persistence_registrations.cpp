// The persistence rows of the project bootstrap's registration table: the default body
// of each of its Register...Service operations, one per service. SaveLoad is generic over
// the game's progress record, so its default can only report that the game must realize
// it; so does a row whose service is not built yet.

#include "composition/bootstrap/project_behaviour_base.h"
#include "persistence/date_time/date_time_service.h"
#include "persistence/numbers/numbers_service.h"
#include "persistence/preferences/preferences_service.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::RegisterPreferencesService() {
  RegisterService<Preferences::IPreferencesService>(std::make_shared<Preferences::PreferencesService>());
}

void ProjectBehaviourBase::RegisterDateTimeService() {
  RegisterService<DateTime::IDateTimeService>(std::make_shared<DateTime::DateTimeService>());
}

void ProjectBehaviourBase::RegisterNumbersService() {
  RegisterService<Numbers::INumbersService>(std::make_shared<Numbers::NumbersService>());
}

void ProjectBehaviourBase::RegisterSaveLoadService() { RealizationError("SaveLoad"); }

}  // namespace Kivo::Bootstrap
