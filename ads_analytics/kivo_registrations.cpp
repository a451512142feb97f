// The ads and analytics rows of the project bootstrap's registration table: the default
// body of each of its Register...Service operations, one per service. FirebaseRemoteConfig
// is generic over the game's config record, so its default can only report that the game
// must realize it; so does a row whose service is not built yet.

#include "ads_analytics/country_checker/country_checker_service.h"
#include "framework/bootstrap/project_behaviour_base.h"

namespace Kivo::Bootstrap {

void ProjectBehaviourBase::RegisterAnalyticsService() { RealizationError("Analytics"); }
void ProjectBehaviourBase::RegisterFirebaseAppService() { RealizationError("FirebaseApp"); }
void ProjectBehaviourBase::RegisterMediationService() { RealizationError("Mediation"); }
void ProjectBehaviourBase::RegisterFirebaseRemoteConfigService() { RealizationError("FirebaseRemoteConfig"); }

void ProjectBehaviourBase::RegisterCountryCheckerService() {
  RegisterService<Services::CountryChecker::ICountryCheckerService>(
      std::make_shared<Services::CountryChecker::CountryCheckerService>());
}

}  // namespace Kivo::Bootstrap
