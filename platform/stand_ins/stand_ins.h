#pragma once

// Every stand-in for the outside SDKs, installed into one run of the application: the
// ad-mediation SDK, the app-metrics and Firebase Analytics SDKs with their trails in
// <data dir>/analytics/, and the application-services SDK. Each serves behind its SDK's
// door (AdSdk, AppMetrica, FirebaseAnalytics, AppServicesSdk) until the run ends.
//
//   Engine::Backends::InstallAll(application, windowed);
//   Platform::InstallStandIns(application, {.AutoCloseAds = !windowed});

#include "engine/core/engine_module.h"

namespace Platform {

struct StandInOptions {
  // Full-screen ads close by themselves when their countdown ends: nobody is there to
  // tap (no window, or a bot plays).
  bool AutoCloseAds = false;
};

void InstallStandIns(Engine::IModuleHost& host, const StandInOptions& options = {});

}  // namespace Platform
