#pragma once

// How the app-metrics SDK is activated. The application key comes from the
// application's settings; the SDK refuses every report until it has been activated
// with a valid one.

#include <string>

namespace Platform::Analytics {

struct AppMetricaConfig {
  std::string ApiKey;
  bool CrashReporting = true;
  // Seconds in the background after which the next return starts a new session.
  int SessionTimeout = 10;
  bool LocationTracking = false;
  // The SDK's own log lines.
  bool Logs = false;
  bool FirstActivationAsUpdate = false;
  bool DataSendingEnabled = true;
};

}  // namespace Platform::Analytics
