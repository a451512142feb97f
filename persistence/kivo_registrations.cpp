// The persistence rows of the project bootstrap's registration table: the default body
// of each of its Register...Service operations, one per service. SaveLoad is generic over
// the game's progress record, so its default can only report that the game must realize
// it; so does a row whose service is not built yet.

#include "framework/bootstrap/project_behaviour_base.h"
#include "persistence/preferences/preferences_service.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::RegisterPreferencesService() {
  RegisterService<Preferences::IPreferencesService>(std::make_shared<Preferences::PreferencesService>());
}

void ProjectBehaviourBase::RegisterDateTimeService() { RealizationError("DateTime"); }
void ProjectBehaviourBase::RegisterNumbersService() { RealizationError("Numbers"); }
void ProjectBehaviourBase::RegisterSaveLoadService() { RealizationError("SaveLoad"); }

}  // namespace Kivo::Bootstrap
