// The ads and analytics rows of the project bootstrap's registration table: the default
// body of each of its Register...Service operations, one per service. FirebaseRemoteConfig
// is generic over the game's config record, so its default can only report that the game
// must realize it; so does a row whose service is not built yet.

#include "ads_analytics/analytics/analytics_service.h"
#include "ads_analytics/mediation/mediation_service.h"
#include "framework/bootstrap/project_behaviour_base.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::RegisterAnalyticsService() {
  RegisterService<Analytics::IAnalyticsService>(std::make_shared<Analytics::AnalyticsService>());
}

void ProjectBehaviourBase::RegisterFirebaseAppService() { RealizationError("FirebaseApp"); }
void ProjectBehaviourBase::RegisterCountryCheckerService() { RealizationError("CountryChecker"); }
void ProjectBehaviourBase::RegisterMediationService() {
  RegisterService<Mediation::IMediationService>(std::make_shared<Mediation::MediationService>());
}
void ProjectBehaviourBase::RegisterFirebaseRemoteConfigService() { RealizationError("FirebaseRemoteConfig"); }

}  // namespace Kivo::Bootstrap
