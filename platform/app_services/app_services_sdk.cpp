/*
 * Holds the one installed SDK, starting with a simulated one made on first use.
 */
#include "platform/app_services/app_services_sdk.h"

#include "engine/core/replaceable_doors.h"
#include "platform/app_services/simulated_app_services_sdk.h"

namespace Platform::AppServices {

namespace {

std::shared_ptr<AppServicesSdk>& CurrentSdk() {
  static std::shared_ptr<AppServicesSdk> sdk = std::make_shared<SimulatedAppServicesSdk>();
  return sdk;
}

}  // namespace

AppServicesSdk& AppServicesSdk::Current() { return *CurrentSdk(); }

void AppServicesSdk::SetCurrent(std::shared_ptr<AppServicesSdk> sdk) {
  ENGINE_REPLACEABLE_DOOR(AppServicesSdk);
  // A null argument becomes a fresh simulated SDK, so Current() always has an object to return.
  // References taken from it earlier don't keep the replaced SDK alive.
  CurrentSdk() = sdk ? std::move(sdk) : std::make_shared<SimulatedAppServicesSdk>();
}

}  // namespace Platform::AppServices
