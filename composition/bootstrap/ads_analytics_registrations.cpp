// The ads and analytics rows of the project bootstrap's registration table: the default
// body of each of its Register...Service operations, one per service. FirebaseRemoteConfig
// is generic over the game's config record, so its default can only report that the game
// must realize it.

#include "ads_analytics/analytics/analytics_service.h"
#include "ads_analytics/country_checker/country_checker_service.h"
#include "ads_analytics/firebase_app/firebase_app_service.h"
#include "ads_analytics/mediation/mediation_service.h"
#include "composition/bootstrap/project_behaviour_base.h"

namespace Kivo::Bootstrap {

using namespace Services;

void ProjectBehaviourBase::RegisterAnalyticsService() {
  RegisterService<Analytics::IAnalyticsService>(std::make_shared<Analytics::AnalyticsService>());
}

void ProjectBehaviourBase::RegisterFirebaseRemoteConfigService() { RealizationError("FirebaseRemoteConfig"); }

void ProjectBehaviourBase::RegisterFirebaseAppService() {
  RegisterService<FirebaseApp::IFirebaseAppService>(std::make_shared<FirebaseApp::FirebaseAppService>());
}

void ProjectBehaviourBase::RegisterCountryCheckerService() {
  RegisterService<CountryChecker::ICountryCheckerService>(std::make_shared<CountryChecker::CountryCheckerService>());
}

void ProjectBehaviourBase::RegisterMediationService() {
  RegisterService<Mediation::IMediationService>(std::make_shared<Mediation::MediationService>());
}

}  // namespace Kivo::Bootstrap
