#include "platform/stand_ins/stand_ins.h"

#include "platform/ads/simulated_ad_sdk.h"
#include "platform/analytics/simulated_app_metrica.h"
#include "platform/analytics/simulated_firebase_analytics.h"
#include "platform/app_services/simulated_app_services_sdk.h"

namespace Platform {

void InstallStandIns(Engine::IModuleHost& host, const StandInOptions& options) {
  Ads::SimulatedAdSdk::Install(host, {.AutoClose = options.AutoCloseAds});
  Analytics::SimulatedAppMetrica::Install(host);
  Analytics::SimulatedFirebaseAnalytics::Install(host);
  AppServices::SimulatedAppServicesSdk::Install(host);
}

}  // namespace Platform
